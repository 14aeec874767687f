// The parameters dialog through the main window's command, with a scripted
// user and a settings file in a scratch folder.
#include "../support/ScratchFolder.h"
#include "../support/ScriptedAsk.h"
#include "../support/WhenModal.h"
#include "KorvelEditComp.h"
#include "MainFRM.h"
#include "ParametersFRM.h"
#include "uGlobalSettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace corvadel;
using corvadel::test::ScratchFolder;
using corvadel::test::TScriptedAsk;
using corvadel::test::TWhenModal;

namespace {

// Each test gets its own scratch folder, settings, scripted user and main window. Members are
// built in declaration order, so Folder, Settings and Ask exist before Window, which is built from
// Settings and Ask; Window is destroyed first.
class ParametersDialog : public ::testing::Test
{
protected:
    ParametersDialog()
        : Window(Settings, Ask, {})
    {
        // Set after Window is built but before any test body runs, so every save made by the
        // dialog's Ok lands in the scratch folder, where SettingsFile reads it back.
        Settings.Locations.Settings = Folder.Path("corvadel.def");
        Window.show();
        // Making the window active lets the command's modal dialog and the simulated keys and
        // clicks reach a window that has focus.
        QApplication::setActiveWindow(&Window);
    }

    // Runs the Parameters command with `act` working the dialog.
    void Parameters(const std::function<void(QDialog &)> &act)
    {
        // `when` must exist before the trigger, because the command opens the dialog modally and
        // trigger does not return until the dialog closes; `act` has to do its work while the
        // dialog is open.
        TWhenModal when(act);
        Window.findChild<QAction *>("parameters")->trigger();
    }

    // Clears the field with select-all and Backspace, then types the text one key at a time, so
    // the field's key filter sees each key as it would from a person. The ASSERT_NE only leaves
    // this helper; the calling test goes on.
    static void Type(QDialog &dialog, const char *field, const QString &text)
    {
        auto *edit = dialog.findChild<TKorvelEdit *>(QLatin1String(field));
        ASSERT_NE(edit, nullptr) << field;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Returns the text as the dialog formats it, for example "35.50" for a stored 35.5, not the
    // stored number.
    static QString Text(QDialog &dialog, const char *field)
    {
        return dialog.findChild<TKorvelEdit *>(QLatin1String(field))->text();
    }
    static void Click(QDialog &dialog, const char *button)
    {
        // Finds the button by object name, so it reaches colour and font choosers that sit outside
        // the button box.
        QTest::mouseClick(dialog.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }
    static void Press(QDialog &dialog, QDialogButtonBox::StandardButton which)
    {
        // Takes the first button box in the dialog and clicks its standard Ok or Cancel button, as
        // a mouse would.
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(which), Qt::LeftButton);
    }
    // Raw bytes of the file at the path the constructor set, which is where Ok saves.
    std::string SettingsFile() const { return ScratchFolder::ReadBytes(Folder.Path("corvadel.def")); }
    // Everything the settings hold that a file would keep.
    std::string SettingsText()
    {
        // Saves to a separate snapshot file, so taking a snapshot never touches corvadel.def, and
        // compares every saved value, not only the ones the dialog shows.
        const std::string path = Folder.Path("snapshot.def");
        Settings.Save(path);
        return ScratchFolder::ReadBytes(path);
    }

    ScratchFolder Folder;
    TGlobalSetting Settings;
    TScriptedAsk Ask;
    TfrmMain Window;
};

// The settings file separates lines with CRLF, so each element is one "Key=Value" line. A trailing
// CRLF leaves an empty last element, which the contains checks ignore.
QStringList Lines(const std::string &text)
{
    return QString::fromStdString(text).split(QStringLiteral("\r\n"));
}

// Three values are set before the dialog opens; the rest keep their defaults. Every number is
// shown with two decimals: 16 becomes "16.00", and the default minimum clearance and design factor
// show as "20.60" and "1.80".
TEST_F(ParametersDialog, ShowsEverySettingInItsControl)
{
    Settings.Parameters.WindPressure = 35.5;
    Settings.Parameters.MinSignalClearance = 16;
    Settings.PrintLoadedProfiles = true;
    Parameters([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Parameters");
        EXPECT_EQ(Text(dialog, "edtWindPressure"), "35.50");
        EXPECT_EQ(Text(dialog, "edtMinClearance"), "20.60");
        EXPECT_EQ(Text(dialog, "edtMinSignalClearance"), "16.00");
        EXPECT_EQ(Text(dialog, "edtDefaultDesignFactor"), "1.80");
        EXPECT_TRUE(dialog.findChild<QCheckBox *>("cbResizeForm")->isChecked());
        EXPECT_TRUE(dialog.findChild<QCheckBox *>("cbEnableRelativeHeight")->isChecked());
        EXPECT_TRUE(dialog.findChild<QCheckBox *>("cbPrintLoadedProfiles")->isChecked());
        EXPECT_FALSE(dialog.findChild<QCheckBox *>("cbWarp")->isChecked());
    });
}

TEST_F(ParametersDialog, TypedValuesSurviveAColourAndAFontChoiceAndAreStoredOnOk)
{
    // Each queued colour and font is the answer the scripted user gives to the next colour or font
    // dialog, so the two clicks below get blue and bold 9-point Courier New.
    Ask.Colors.push_back(QColor(0, 0, 255));
    QFont courier(QStringLiteral("Courier New"), 9);
    courier.setBold(true);
    Ask.Fonts.push_back(courier);
    Parameters([](QDialog &dialog) {
        Type(dialog, "edtWindPressure", "30");
        dialog.findChild<QCheckBox *>("cbDynamicDisplay")->setChecked(true);
        Click(dialog, "btnPoleColor");
        Click(dialog, "btnWireFont");
        // Checked after both chooser dialogs have closed, so a chooser that rebuilt the fields
        // would lose the typed "30" and the check mark.
        EXPECT_EQ(Text(dialog, "edtWindPressure"), "30");
        EXPECT_TRUE(dialog.findChild<QCheckBox *>("cbDynamicDisplay")->isChecked());
        Press(dialog, QDialogButtonBox::Ok);
    });
    // Ok stores into the live settings, and the file check below shows it also saved.
    EXPECT_EQ(Settings.Parameters.WindPressure, 30);
    EXPECT_TRUE(Settings.EnableDynamicDisplay);
    EXPECT_EQ(Settings.Colors.PoleColor, 0xFF0000); // blue as 0x00BBGGRR
    EXPECT_EQ(Settings.Colors.WireFont.ToText(), "Courier New,9,1,32768"); // keeps its colour
    const QStringList file = Lines(SettingsFile());
    // The file keeps the typed value without the display's decimals: "30", not "30.00".
    EXPECT_TRUE(file.contains("Wind Pressure=30"));
    // 16711680 is 0xFF0000 in decimal, the same blue as the in-memory check.
    EXPECT_TRUE(file.contains("Pole Color=16711680"));
    // The window follows at once: its check mark.
    EXPECT_TRUE(Window.findChild<QAction *>("dynamic_graphic")->isChecked());
}

TEST_F(ParametersDialog, OkWritesExactlyTheChangedKeys)
{
    // Saving first gives a file with every key at its default, so the line-by-line diff below sees
    // only what Ok changed.
    Settings.Save(Settings.SettingsPath());
    const QStringList before = Lines(SettingsFile());
    // QColor(0, 128, 0) in the 0x00BBGGRR layout is 128 << 8 = 32768, the Ring Color value
    // expected below.
    Ask.Colors.push_back(QColor(0, 128, 0));
    Parameters([](QDialog &dialog) {
        Type(dialog, "edtMinSignalClearance", "17.5");
        dialog.findChild<QCheckBox *>("cbResizeForm")->setChecked(false);
        dialog.findChild<QCheckBox *>("cbPrintLoadedProfiles")->setChecked(true);
        Click(dialog, "btnRingColor");
        Press(dialog, QDialogButtonBox::Ok);
    });
    const QStringList after = Lines(SettingsFile());
    // Ok must rewrite the same keys in the same order. This ASSERT also keeps the index loop from
    // running past `before`.
    ASSERT_EQ(after.size(), before.size());
    QStringList changed;
    for (int i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            changed << after[i];
    // The expected list follows the order of the keys in the file, not the order the changes were
    // made in the dialog.
    EXPECT_EQ(changed,
        QStringList({ "Resize Form=N", "Print Loaded Profiles=Y", "Min Signal Clearance=17.5", "Ring Color=32768" }));
}

// Every kind of control is changed before Cancel: a typed field, a check box, and a colour and a
// font taken from queued answers.
TEST_F(ParametersDialog, CancelLeavesSettingsAndFileByteForByte)
{
    Settings.Save(Settings.SettingsPath());
    const std::string file = SettingsFile();
    // The snapshot catches changes that Cancel might leave in memory without writing the file,
    // which the file comparison alone would miss.
    const std::string settings = SettingsText();
    Ask.Colors.push_back(QColor(1, 2, 3));
    Ask.Fonts.push_back(QFont(QStringLiteral("Courier New"), 12));
    Parameters([](QDialog &dialog) {
        Type(dialog, "edtWireWeight", "3");
        dialog.findChild<QCheckBox *>("cbWarp")->setChecked(true);
        Click(dialog, "btnBackgroundColor");
        Click(dialog, "btnAngleFont");
        Press(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(SettingsFile(), file);
    EXPECT_EQ(SettingsText(), settings);
}

TEST_F(ParametersDialog, ABadNumberChangesNothingAndKeepsTheDialogOpen)
{
    Parameters([this](QDialog &dialog) {
        Type(dialog, "edtMinClearance", "25");
        // "1-2" gets past the key filter, so the refusal has to come from the check made when Ok
        // converts the text.
        Type(dialog, "edtWireWeight", "1-2"); // the key filter lets it through
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog.isVisible());
        // The message names the field by its label and quotes the text exactly as typed.
        EXPECT_EQ(Ask.LastText(), "Weight of Wire (lbs/ft): '1-2' is not a valid floating point value");
        EXPECT_EQ(Settings.Parameters.MinClearance, 20.6); // the field before the bad one too
        // The fixture never saved, so the file not existing shows that the refused Ok wrote
        // nothing.
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Settings.SettingsPath())));

        // Correcting only the bad field is enough. The second Ok stores both edits, including the
        // minimum clearance of 25 typed before the refusal.
        Type(dialog, "edtWireWeight", "2");
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(Settings.Parameters.MinClearance, 25);
    EXPECT_EQ(Settings.Parameters.WireWeight, 2);
    EXPECT_TRUE(Lines(SettingsFile()).contains("Wire Weight=2"));
}

// Numbers out of range are refused like numbers that do not convert.
TEST_F(ParametersDialog, ANegativeValueOrADesignFactorOfZeroIsRefused)
{
    // Each row gives a field, the text typed into it, and the exact message Ok must show. Design
    // factor and strength limit must be greater than 0, and strength limit must also be at most
    // 100.
    const struct {
        const char *Field;
        const char *Text;
        const char *Message;
    } cases[] = {
        { "edtWireWeight", "-1", "Weight of Wire (lbs/ft): -1 cannot be negative." },
        { "edtMinSignalClearance", "-0.5", "Min. clearance pavement to signal bottom (ft): -0.5 cannot be negative." },
        { "edtDefaultDesignFactor", "0", "Default Design Factor;: 0 must be greater than 0." },
        { "edtDefaultDesignFactor", "", "Default Design Factor;: 0 must be greater than 0." },
        { "edtStrengthLimit", "0", "Strength Limit (%): 0 must be greater than 0." },
        { "edtStrengthLimit", "120", "Strength Limit (%): 120 must not exceed 100 (%)." },
    };
    // Each case opens a fresh dialog, is refused on Ok, and is cancelled, so no case carries over
    // to the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " '" + c.Text + "'");
        Parameters([&](QDialog &dialog) {
            Type(dialog, c.Field, c.Text);
            Press(dialog, QDialogButtonBox::Ok);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(Ask.LastText(), QLatin1String(c.Message));
            Press(dialog, QDialogButtonBox::Cancel);
        });
        // The defaults (wire weight 1, design factor 1.8, minimum signal clearance 15) must
        // survive every refused case, and no file may appear.
        EXPECT_EQ(Settings.Parameters.WireWeight, 1);
        EXPECT_EQ(Settings.Parameters.DesignFactor, 1.8);
        EXPECT_EQ(Settings.Parameters.MinSignalClearance, 15);
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Settings.SettingsPath())));
    }
    Parameters([](QDialog &dialog) {
        // Wind pressure is only checked for being negative, so 0 is stored and the dialog closes.
        Type(dialog, "edtWindPressure", "0"); // no wind is a value
        Press(dialog, QDialogButtonBox::Ok);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(Settings.Parameters.WindPressure, 0);
}

TEST_F(ParametersDialog, AnUnwritableFileIsNamedAndTheSettingsStayForTheSession)
{
    // A plain file where the folder should be makes the settings path impossible to create.
    Folder.Write("plain-file", "not a folder");
    Settings.Locations.Settings = Folder.Path("plain-file/corvadel.def");
    Parameters([](QDialog &dialog) {
        Type(dialog, "edtWindPressure", "50");
        Press(dialog, QDialogButtonBox::Ok);
    });
    // The failed save is reported once, as an error whose text contains the path it could not
    // write.
    ASSERT_EQ(Ask.Asked.size(), 1u);
    EXPECT_EQ(Ask.Asked[0].Kind, TMessageKind::Error);
    EXPECT_TRUE(Ask.LastText().contains(QString::fromStdString(Settings.SettingsPath())))
        << Ask.LastText().toStdString();
    // The values still apply in memory even though the file could not be written.
    EXPECT_EQ(Settings.Parameters.WindPressure, 50);
}

TEST_F(ParametersDialog, TheMainWindowShowsTheNewWindPressureAndDisplayOptions)
{
    // The main window gets a sequence before the dialog opens, so it has its own wind pressure
    // field to update.
    Window.findChild<QAction *>("add_simple")->trigger();
    Settings.EnableDisplayLabel = true;
    // The setting and the window's check mark both start on, so the test sees both turned off by
    // the dialog.
    Window.findChild<QAction *>("labels")->setChecked(true);
    Parameters([](QDialog &dialog) {
        Type(dialog, "edtWindPressure", "28.5");
        dialog.findChild<QCheckBox *>("cbDisplayLabel")->setChecked(false);
        Press(dialog, QDialogButtonBox::Ok);
    });
    // The window shows the new value with two decimals: 28.5 becomes "28.50".
    EXPECT_EQ(Window.findChild<TKorvelEdit *>("edtWindPressure")->text(), "28.50");
    EXPECT_FALSE(Window.findChild<QAction *>("labels")->isChecked());
    EXPECT_FALSE(Settings.EnableDisplayLabel);
}

// The dialog is built without a main window, on default settings. The font samples show "abcABC"
// in their font, on the background of their colour.
TEST(ParametersSamples, FontSamplesShowTheirFontOnTheirGround)
{
    TGlobalSetting settings;
    TScriptedAsk ask;
    TfrmParameters dialog(settings, ask);
    const auto *pole = dialog.findChild<QLabel *>("lblPoleFont");
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(pole->text(), "abcABC");
    EXPECT_EQ(pole->font().family(), "Arial");
    EXPECT_TRUE(pole->styleSheet().contains("background-color: #ff0000")); // on the pole colour
    EXPECT_TRUE(dialog.findChild<QLabel *>("lblRingFont")->styleSheet().contains("background-color: #ffffff"));
}

} // namespace
