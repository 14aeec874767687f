/*
 * Tests the loaded profile view at three levels. First, a calculated one-span project with one
 * hung signal or sign is checked for its clearance, its label and the colour painted at the
 * hanger's middle. Next, the scene's layout is checked to keep the span to scale and inside the
 * plot for several areas. Last, a hand-built shape with many hangers is painted on a recording
 * canvas, and no text may leave the picture, overlap another text or overlap a drawn rectangle,
 * with low hangers named first.
 */
#include "DrawingTestSupport.h"
#include "uCalculationRun.h"
#include "uGlobalSettings.h"
#include "uLoadedProfileView.h"
#include "uResultQuantities.h"
#include "uWires.h"

#include "uQtCanvas.h"

#include <QImage>

#include <gtest/gtest.h>

namespace corvadel {
namespace {

// A level 100 ft span whose one signal hangs at midspan: its bottom lies
// 20.6 ft (the minimum clearance) less `height` above the pavement.
class HungSignal : public ::testing::Test
{
protected:
    // Text needs the application object.
    static void SetUpTestSuite() { test::EnsureGuiApplication(); }

    // Declared before Project so it is built first, since members initialise in declaration order
    // and Project is constructed from it; its MinSignalClearance is also the clearance handed to
    // the scene.
    TTARVOParameters Parameters;
    TWireConfigurationList Project { Parameters };

    // Each call adds another sequence to the shared Project, so a test that calls it more than
    // once must free the project first, as the signal and sign loop does.
    std::optional<TLoadedProfileScene> Scene(double height, bool isSignal = true)
    {
        TWireConfiguration *sequence = Project.AddSequence(stSimple);
        sequence->Spans.SetLengthOf(1, 100);
        sequence->SetWireWeight(1);
        // Max and min sag are both 3 ft, so the loaded profile does not depend on which of the two
        // the scene uses.
        sequence->SetMaxSAG(3);
        sequence->SetMinSAG(3);
        auto signal = std::make_unique<TBaseSignal>();
        signal->SetIsSignal(isSignal);
        signal->SetDistance(50);
        signal->SetSimpleDeadLoad(60);
        signal->SetHeight(height);
        // The sign area is the height squared: 49 for a height of 7 and 16 for a height of 4.
        signal->SetSignArea(height * height);
        sequence->Spans.FindByNumber(1)->AddSignal(std::move(signal));
        // EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions
        // returning void, and this one returns the scene.
        EXPECT_TRUE(TCalculationRun::RunCalculation(Project));
        return LoadedProfileScene(*sequence, true, 1, Parameters.MinSignalClearance, 1200);
    }

    static QImage Picture(const TLoadedProfileScene &scene)
    {
        // HangerMiddle builds its layout over this image's whole rectangle, so the 1200 x 800 size
        // here and that layout go together.
        TQtCanvas canvas(1200, 800);
        PaintLoadedProfile(canvas, scene.Shape, scene.Text);
        return canvas.Picture();
    }

    // The colour in the middle of the hanger's box.
    static QColor HangerMiddle(const TLoadedProfileScene &scene, const QImage &picture)
    {
        const TLoadedHanger &hanger = scene.Shape.Hangers.front();
        const TLoadedProfileLayout layout(scene.Shape, QRectF(picture.rect()));
        // Half the hanger's height below its attachment, along the same feet-to-pixels mapping the
        // painter used, lands in the middle of its box.
        const QPointF middle = layout.ToScreen(hanger.Distance, hanger.Attachment - hanger.Height / 2);
        return picture.pixelColor(middle.toPoint());
    }
};

TEST_F(HungSignal, BelowTheSignalClearanceItIsRedWithItsShortfall)
{
    for (bool isSignal : { true, false }) {
        SCOPED_TRACE(isSignal ? "signal" : "sign");
        // Clears the sequence added by the previous pass so that the calculation sees one sequence
        // only.
        Project.FreeAll();
        const auto scene = Scene(7, isSignal); // bottom 13.6 ft up: 1.4 ft short of 15 ft
        ASSERT_TRUE(scene.has_value());
        const TLoadedHanger &hanger = scene->Shape.Hangers.front();
        EXPECT_NEAR(scene->Shape.ClearanceOf(hanger), 13.6, 1e-6);
        // The last label line is the shortfall, formatted with two decimals: 15 - 13.6 = 1.40.
        EXPECT_EQ(HangerLabel(scene->Shape, hanger).back(), "short 1.40 ft");
        const QColor middle = HangerMiddle(*scene, Picture(*scene));
        // A strongly red and weakly green pixel, so the box is filled red rather than merely
        // outlined.
        EXPECT_GT(middle.red(), 200);
        EXPECT_LT(middle.green(), 120);
    }
}

TEST_F(HungSignal, ClearOfTheSignalClearanceItIsNotRed)
{
    // Height 4 leaves the bottom at 16.6 ft, above the 15 ft signal clearance, so the shortfall is
    // 0.
    const auto scene = Scene(4); // bottom 16.6 ft up
    ASSERT_TRUE(scene.has_value());
    const TLoadedHanger &hanger = scene->Shape.Hangers.front();
    EXPECT_EQ(scene->Shape.ShortfallOf(hanger), 0);
    const auto label = HangerLabel(scene->Shape, hanger);
    // Three lines: the name, the bottom formatted the way NumericText formats it, and the
    // clearance to two decimals.
    EXPECT_EQ(label,
        (std::vector<std::string> { "Signal 1", "bottom " + NumericText(hanger.Bottom()) + " ft", "clear 16.60 ft" }));
    const QColor middle = HangerMiddle(*scene, Picture(*scene));
    EXPECT_LT(middle.red(), 100) << middle.name().toStdString();
}

TEST_F(HungSignal, ExaggerationIsTheLargestThatFits)
{
    const auto scene = Scene(4);
    ASSERT_TRUE(scene.has_value());
    // A landscape area, a portrait area and a very wide one offset to (10, 20), so both the fit
    // and the offset are exercised.
    for (const QRectF area : { QRectF(0, 0, 1200, 800), QRectF(0, 0, 600, 900), QRectF(10, 20, 3000, 400) }) {
        const TLoadedProfileLayout layout(scene->Shape, area);
        const QRectF plot = layout.Plot();
        const QPointF start = layout.ToScreen(0, scene->Shape.Start.Attachment);
        const QPointF end = layout.ToScreen(scene->Shape.Length, scene->Shape.End.Attachment);
        // Horizontally to scale across the plot, vertically inside it.
        EXPECT_NEAR(end.x() - start.x(), scene->Shape.Length * layout.FeetToPixels(), 1e-9);
        EXPECT_LE(end.x() - start.x(), plot.width() + 1e-9);
        EXPECT_GE(layout.ToScreen(0, scene->Shape.Pavement).y(), plot.top());
        EXPECT_LE(layout.ToScreen(0, scene->Shape.Pavement).y(), plot.bottom() + 1e-9);
        EXPECT_GE(start.y(), plot.top());
        EXPECT_GE(layout.Exaggeration(), 1);
    }
}

// A level wire at 120 ft over pavement at 100 ft with signals every
// `pitch` feet; every other one hangs below the signal clearance, and the
// last is a sign right above the clearance captions at the end.
TLoadedShape Hung(double pitch)
{
    TLoadedShape shape;
    shape.Length = 100;
    shape.Start = { 1, true, 120, 100 };
    shape.End = { 2, true, 120, 100 };
    shape.Pavement = 100;
    shape.WireClearance = 18;
    shape.SignalClearance = 15;
    for (int i = 0; i <= 200; ++i)
        shape.Points.push_back({ i * 0.5, 120 });
    shape.Low = { 0, 120 };
    int number = 0;
    // Pitch 30 gives hangers at 15, 45 and 75, numbered 1 to 3, and the sign becomes number 4;
    // pitch 2.5 gives 40 hangers from 1.25 to 98.75 and the sign 41.
    for (double distance = pitch / 2; distance < 100; distance += pitch) {
        ++number;
        // The last field alternates by number: 4.0 for odd numbers and 7.0 for even ones.
        shape.Hangers.push_back({ number, true, distance, 120, number % 2 ? 4.0 : 7.0 });
    }
    shape.Hangers.push_back({ number + 1, false, 97, 120, 3 });
    return shape;
}

struct TTextBox {
    std::string Text;
    QRectF Box;
};

// The box of every text written, by the recording canvas's metric.
std::vector<TTextBox> TextBoxes(const TRecordingCanvas &canvas)
{
    std::vector<TTextBox> boxes;
    for (const TCanvasCall &call : canvas.CallsOf(TCallKind::TextOut)) {
        const int size = call.Font.Size;
        // Width and height scale from the 6-point metric, multiplying before the integer division,
        // so a 12-point text's box is twice as large as a 6-point one.
        boxes.push_back({ call.Text,
            QRectF(call.Points[0].X, call.Points[0].Y,
                static_cast<int>(call.Text.size()) * TRecordingCanvas::CharWidth * size / 6,
                TRecordingCanvas::TextHeight * size / 6) });
    }
    return boxes;
}

TEST(HangerLabels, CoverNoTextSignalOrSignAndTheLowOnesComeFirst)
{
    const struct {
        double Pitch;
        bool All; // every signal and sign gets its whole label
    } cases[] = { { 30, true }, { 10, false }, { 2.5, false } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Pitch);
        const TLoadedShape shape = Hung(c.Pitch);
        TRecordingCanvas canvas(1200, 800);
        PaintLoadedProfile(canvas, shape, { "Sequence 1 - Main St, span 1, Max. SAG" });
        const auto texts = TextBoxes(canvas);
        const QRectF picture(0, 0, 1200, 800);
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(picture.contains(texts[i].Box)) << texts[i].Text;
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(texts[i].Box.intersects(texts[j].Box)) << texts[i].Text << " and " << texts[j].Text;
            // Drawn rectangles, such as hanger boxes, count as obstacles too.
            for (const TCanvasCall &item : canvas.CallsOf(TCallKind::Rectangle)) {
                const QRectF drawn(
                    QPointF(item.Points[0].X, item.Points[0].Y), QPointF(item.Points[1].X, item.Points[1].Y));
                EXPECT_FALSE(texts[i].Box.intersects(drawn)) << texts[i].Text;
            }
        }
        // The captions of the lines are always written.
        for (const char *caption : { "Pavement 100.00 ft", "Min Clearance 18.00 ft", "Min Signal Clearance 15.00 ft" })
            EXPECT_NE(canvas.FindText(caption), nullptr) << caption;
        int named = 0, whole = 0;
        std::vector<int> order;
        for (const auto &text : texts) {
            if (text.Text.starts_with("Signal ") || text.Text.starts_with("Sign ")) {
                ++named;
                // The number is parsed from after the first space, as in "Signal 12" or "Sign 41".
                order.push_back(std::stoi(text.Text.substr(text.Text.find(' ') + 1)));
            }
            whole += text.Text.starts_with("clear ");
        }
        if (c.All) {
            EXPECT_EQ(whole, static_cast<int>(shape.Hangers.size()));
        }
        EXPECT_GT(named, 0);
        // Those that hang too low (odd numbers here) are labelled before any other.
        bool otherSeen = false;
        for (int number : order) {
            // Hanger numbers start at 1 in vector order, with the sign last at number + 1, so
            // number - 1 indexes its hanger.
            const bool low = shape.ShortfallOf(shape.Hangers[static_cast<size_t>(number - 1)]) > 0;
            EXPECT_FALSE(low && otherSeen) << number;
            otherSeen = otherSeen || !low;
        }
    }
}

} // namespace
} // namespace corvadel
