// `corvadel draw`: one plan diagram or span profile of a project into a picture.
#include "uWires.h"

#include "Commands.h"
#include "uCalculationRun.h"
#include "uCommandSupport.h"
#include "uFormats.h"
#include "uGlobalSettings.h"
#include "uGraphics.h"
#include "uLoadedProfileView.h"
#include "uPaintedOutput.h"
#include "uQtCanvas.h"
#include "uSvgCanvas.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace corvadel {

namespace {

// Pixels a side; a larger picture takes seconds and gigabytes to draw.
constexpr int LargestSide = 10000;

// Options for one drawing. Span is set only when --span is given, so std::optional tells "no span"
// apart from span 0, and Loaded switches to the loaded-wire profile.
struct TDrawOptions {
    int Sequence = 0;
    int Mode = dmAngles;
    std::optional<int> Span;
    double Rotation = 0;
    // The default plan or profile picture is 586x240. ReadOptions raises it to 1200x800 for
    // --loaded before it reads --size, so an explicit --size wins in both cases.
    int Width = 586;
    int Height = 240;
    bool Loaded = false;
    // True unless --min-sag is given, and ReadOptions refuses --min-sag without --loaded, so this
    // matters only for the loaded profile.
    bool AtMaxSAG = true;
};

// Only the presence of the two options is compared; their values play no part.
void RefuseTogether(const TArguments &arguments, const char *first, const char *second)
{
    if (arguments.Has(first) && arguments.Has(second))
        throw EUsage(std::string(first) + " and " + second + " exclude each other");
}

void ReadSize(const std::string &text, TDrawOptions &options)
{
    // Splits at the first x or X: "800x600" has x at 3, giving width "800" and height "600"; text
    // without either letter is refused before any conversion.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        throw EUsage("--size: '" + text + "' is not WIDTHxHEIGHT");
    try {
        options.Width = StrToInt(text.substr(0, x));
        options.Height = StrToInt(text.substr(x + 1));
    } catch (const EConvertError &) {
        throw EUsage("--size: '" + text + "' is not WIDTHxHEIGHT in whole pixels");
    }
    // Each side must lie within 1..10000: "0x100" and "10001x10" are refused, "10000x10000" is
    // accepted.
    if (options.Width < 1 || options.Height < 1 || options.Width > LargestSide || options.Height > LargestSide)
        throw EUsage(
            "--size: '" + text + "' must be between 1x1 and " + IntToStr(LargestSide) + "x" + IntToStr(LargestSide));
}

// Conflicting pairs are refused first, then the --loaded rules. The loaded default size is set
// before --size is read so that a given size overrides it.
TDrawOptions ReadOptions(const TArguments &arguments)
{
    RefuseTogether(arguments, "--standard", "--values");
    RefuseTogether(arguments, "--standard", "--to-scale");
    RefuseTogether(arguments, "--no-labels", "--values");
    TDrawOptions options;
    options.Loaded = arguments.Has("--loaded");
    options.AtMaxSAG = !arguments.Has("--min-sag");
    // The loaded profile shows one span's wire, and PaintLoaded dereferences Span without checking
    // it, so --span is required here.
    if (options.Loaded && !arguments.Has("--span"))
        throw EUsage("--loaded needs --span K");
    if (arguments.Has("--min-sag") && !options.Loaded)
        throw EUsage("--min-sag is only for --loaded");
    if (options.Loaded) {
        options.Width = 1200;
        options.Height = 800;
    }
    options.Sequence = arguments.WholeNumber("--sequence", 0);
    options.Mode = arguments.WholeNumber("--mode", dmAngles);
    // Any other number is refused, and the message lists the accepted values by their numbers.
    if (options.Mode != dmAngles && options.Mode != dmElevations && options.Mode != dmPlain && options.Mode != dmPrint)
        throw EUsage("--mode: '" + arguments.Text("--mode") + "' is not one of 0, 1, 2, 99");
    // The default 0 is never used, since WholeNumber runs only when --span is given.
    if (arguments.Has("--span"))
        options.Span = arguments.WholeNumber("--span", 0);
    options.Rotation = arguments.Number("--rotation", 0);
    if (arguments.Has("--size"))
        ReadSize(arguments.Text("--size"), options);
    return options;
}

// Checked before painting so that PaintLoaded can dereference FindByNumber's result unchecked; a
// wrong number is reported as EUsage naming the file.
void CheckTarget(const std::string &file, const TDrawOptions &options, const TWireConfigurationList &project)
{
    const TWireConfiguration *sequence = project.FindByNumber(options.Sequence);
    if (!sequence)
        throw EUsage(file + ": there is no sequence " + IntToStr(options.Sequence));
    // The span is checked only when one was asked for.
    if (options.Span && !sequence->Spans.FindByNumber(*options.Span))
        throw EUsage(file + ": sequence " + IntToStr(options.Sequence) + " has no span " + IntToStr(*options.Span));
}

// Calculates the project and paints the span's loaded wire; a case that was
// not calculated is an error that names the sequence and the reason.
void PaintLoaded(TCanvas &canvas, const std::string &file, const TDrawOptions &options, TWireConfigurationList &project)
{
    // The calculation's result is not tested here; a case that failed shows up as an empty scene
    // below.
    TCalculationRun::RunCalculation(project);
    // Relies on CheckTarget having found the sequence and on ReadOptions having required --span
    // with --loaded.
    const TWireConfiguration &sequence = *project.FindByNumber(options.Sequence);
    const auto scene = LoadedProfileScene(
        sequence, options.AtMaxSAG, *options.Span, project.Parameters().MinSignalClearance, options.Width);
    if (!scene) {
        // Only the sequence's first error is quoted, after ": "; with no errors the message ends
        // at "SAG".
        std::string reason = sequence.Errors.Empty() ? "" : ": " + sequence.Errors.Objects(0)->Message;
        // Each CRLF becomes a space so the failure stays on one line, e.g. "a\r\nb" turns into "a
        // b"; the search restarts from the beginning each time.
        for (size_t at = reason.find("\r\n"); at != std::string::npos; at = reason.find("\r\n"))
            reason.replace(at, 2, " ");
        throw std::runtime_error(file + ": sequence " + IntToStr(options.Sequence) + " has no result at its "
            + (options.AtMaxSAG ? "maximum" : "minimum") + " SAG" + reason);
    }
    PaintLoadedProfile(canvas, scene);
}

// A picture of pixels, or an SVG drawing of the same lines and texts.
void WriteDrawing(const std::string &output, const std::string &extension, const TDrawOptions &options,
    const std::function<void(TCanvas &)> &paint)
{
    // Only ".svg" gets the SVG canvas, whose document text is written out; every other allowed
    // extension (.png, .jpg, .bmp) is painted on the Qt canvas and saved in that format.
    if (extension == ".svg") {
        TSvgCanvas canvas(options.Width, options.Height);
        paint(canvas);
        ReplaceFileWith(output, canvas.Document());
        return;
    }
    TQtCanvas canvas(options.Width, options.Height);
    paint(canvas);
    WritePicture(output, canvas.Picture(), extension);
}

} // namespace

// Options are read and the output name checked before the project file is opened, so a wrong
// argument fails without reading anything.
int RunDraw(const TArguments &arguments)
{
    const TDrawOptions options = ReadOptions(arguments);
    const std::string &input = arguments.Operand;
    const std::string output = arguments.Text("-o");
    RefuseToOverwriteInput(input, output);
    const std::string extension = OutputExtension(output, { ".png", ".jpg", ".bmp", ".svg" });

    const auto settings = CommandSettings("draw", arguments);
    // These flags are set on the settings object from which TGraphics is built below; --standard
    // excludes both of them.
    if (arguments.Has("--values"))
        settings->EnableDisplayLabel = true;
    if (arguments.Has("--to-scale"))
        settings->EnableDynamicDisplay = true;
    TWireConfigurationList project(settings->Parameters);
    ReadProject(input, project);
    CheckTarget(input, options, project);

    // The loaded profile takes its own path and ignores --mode, --rotation, --standard and
    // --no-labels.
    if (options.Loaded) {
        WriteDrawing(
            output, extension, options, [&](TCanvas &canvas) { PaintLoaded(canvas, input, options, project); });
        return 0;
    }
    // The lambda captures by reference; it runs inside WriteDrawing, while every captured local is
    // still alive.
    WriteDrawing(output, extension, options, [&](TCanvas &canvas) {
        TGraphics graphics(*settings, canvas);
        graphics.Project = &project;
        graphics.StandardShape = arguments.Has("--standard");
        graphics.ShowLabels = !arguments.Has("--no-labels");
        // A picture is looked at on a screen.
        graphics.SmallestFontSize = TGraphics::ScreenFontSize;
        // With --span the span's profile is drawn and --mode and --rotation are ignored; otherwise
        // the sequence's plan diagram uses both.
        if (options.Span)
            graphics.DrawSpanProfile(options.Sequence, *options.Span);
        else
            graphics.DrawSequence(options.Mode, options.Sequence, options.Rotation);
    });
    return 0;
}

} // namespace corvadel
