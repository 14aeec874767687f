/*
 * Loads and saves the program's settings in a sectioned ".def" file: application flags, design
 * parameters, and drawing colours and fonts, each group in its own section. TGlobalSetting's
 * constructor loads the catalogue and then calls Load. Load resets every value to its default
 * before a TSettingsReader reads each key, so a missing key or malformed text leaves the default
 * and adds a line to Warnings instead of stopping the start. Colours and fonts are driven by
 * tables of member pointers, so reading and writing visit the same keys in the same order. Save
 * erases the four sections it owns and writes them afresh, leaving all other sections alone.
 */
#include "uGlobalSettings.h"

#include "uFormats.h"
#include "uIniFile.h"

#include <algorithm>
#include <initializer_list>

namespace corvadel {

namespace {

// Section names as they stand in the brackets; TIniFile matches them without regard to case.
const char *const ApplicationSection = "APPLICATION SETTING";
const char *const DesignSection = "DESIGN DATA";
const char *const DefaultsSection = "DEFAULT VALUES";
const char *const GraphicsSection = "GRAPHICS SETTING";

// Reads one key; text that does not convert is reported with the file,
// section, key and text, and the key keeps its default.
class TSettingsReader
{
public:
    // The reader keeps references, so the ini file and the warnings vector must outlive it; each
    // Load makes one on the stack for its own reads only.
    TSettingsReader(const TIniFile &ini, std::vector<std::string> &warnings)
        : Ini(ini)
        , Warnings(warnings)
    { }

    // The default comes twice: as the value returned on failure and as text handed to ReadString,
    // so a missing key converts the default text and is not reported. Only EConvertError is
    // caught; anything else thrown by `convert` passes out. Example: "Pole Color=abc" makes
    // StrToInt throw, the warning ends "; the default 255 is used" and 255 is returned.
    template<class T, class Convert>
    T Read(const char *section, const char *key, T defaultValue, const std::string &defaultText, Convert convert)
    {
        const std::string text = Ini.ReadString(section, key, defaultText);
        try {
            return convert(text);
        } catch (const EConvertError &error) {
            Warnings.push_back(Ini.FileName() + ": [" + section + "] " + key + "=" + text + ": " + error.what()
                + "; the default " + defaultText + " is used");
            return defaultValue;
        }
    }
    // A number the calculation cannot work with is reported as the
    // Parameters dialog refuses it, and the key keeps its default.
    void Real(const char *section, const char *key, TTARVOParameters &parameters, double TTARVOParameters::*field)
    {
        // `stored` refers into `parameters`, so a value that passes RangeProblem lands straight in
        // the field, and one that fails leaves the field as it was, which in Load is the
        // SetDefaults value.
        double &stored = parameters.*field;
        const double value
            = Read(section, key, stored, FloatToStr(stored), [](const std::string &t) { return StrToFloat(t); });
        // Text that did not convert has already come back as the stored value, which then passes
        // this check. Example: "Tension=0" converts to 0, RangeProblem answers "must be greater
        // than 0", a warning is added and Tension stays 1000.
        const std::string problem = TTARVOParameters::RangeProblem(field, value);
        if (problem.empty()) {
            stored = value;
            return;
        }
        // Read returned only the number, so the raw text is read again for the message.
        Warnings.push_back(Ini.FileName() + ": [" + section + "] " + key + "=" + Ini.ReadString(section, key, "") + ": "
            + problem + "; the default " + FloatToStr(stored) + " is used");
    }
    // A missing key converts IntToStr(defaultValue) back to the same number, so it gives no
    // warning.
    int Integer(const char *section, const char *key, int defaultValue)
    {
        return Read(
            section, key, defaultValue, IntToStr(defaultValue), [](const std::string &t) { return StrToInt(t); });
    }
    // True exactly when the text is "Y" in any case. Any text but "Y" or "N"
    // reads that way too, and is reported.
    bool Flag(const char *section, const char *key, bool defaultValue)
    {
        // The text is read here rather than through Read because any text yields a value. Example:
        // "Warp=yes" upper-cases to "YES", which is not "Y", so it reads as false and is reported;
        // a missing key reads the default's own "Y" or "N" and is not reported.
        const std::string text = Ini.ReadString(section, key, BoolToStr(defaultValue));
        const bool value = StrToBool(text);
        if (!SameText(text, "Y") && !SameText(text, "N"))
            Warnings.push_back(Ini.FileName() + ": [" + section + "] " + key + "=" + text + ": '" + text
                + "' is neither Y nor N; read as " + BoolToStr(value));
        return value;
    }
    // A font with any bad part keeps the whole default font, not only the part that failed.
    TFontSpec Font(const char *section, const char *key, const TFontSpec &defaultValue)
    {
        return Read(section, key, defaultValue, defaultValue.ToText(),
            [](const std::string &t) { return TFontSpec::FromText(t); });
    }

private:
    const TIniFile &Ini;
    std::vector<std::string> &Warnings;
};

// The drawing colours and fonts, in the order they are written.
struct TColorKey {
    // Load and Save both loop over this table, so a key added here is read and written alike, and
    // the entries' order is the order the keys are written.
    const char *Key;
    int TCustomColor::*Field;
};
const TColorKey ColorKeys[] = {
    { "Image Background", &TCustomColor::ImageBackground },
    { "Pole Color", &TCustomColor::PoleColor },
    { "Ring Color", &TCustomColor::RingColor },
    { "Line Color", &TCustomColor::LineColor },
    { "Wire Color", &TCustomColor::WireColor },
    { "Sign Color", &TCustomColor::SignColor },
    { "Signal Color", &TCustomColor::SignalColor },
};
// The same pairing of key and member as ColorKeys, for the TFontSpec members.
struct TFontKey {
    const char *Key;
    TFontSpec TCustomColor::*Field;
};
const TFontKey FontKeys[] = {
    { "Pole Font", &TCustomColor::PoleFont },
    { "Ring Font", &TCustomColor::RingFont },
    { "Wire Font", &TCustomColor::WireFont },
    { "Angle Font", &TCustomColor::AngleFont },
    { "Elevation Font", &TCustomColor::ElevationFont },
};

// Every default font shares TFontSpec's face, size and style; only the colour is set.
TFontSpec ArialOf(int color)
{
    TFontSpec font;
    font.Color = color;
    return font;
}

} // namespace

// Three commas must be found in the trimmed text; with fewer it throws. Each number goes through
// StrToInt, which raises EConvertError for text that is not one. Anything after the third comma,
// commas included, is the colour's text. Example: "Arial,6,1,255" gives face "Arial", size 6,
// style 1 and colour 255; an empty face, as in ",6,0,0", is accepted.
TFontSpec TFontSpec::FromText(std::string_view text)
{
    const std::string trimmed = Trim(text);
    const size_t first = trimmed.find(',');
    // Each search starts past the comma before it, and npos is passed along, so one missing comma
    // makes `third` npos.
    const size_t second = first == std::string::npos ? first : trimmed.find(',', first + 1);
    const size_t third = second == std::string::npos ? second : trimmed.find(',', second + 1);
    if (third == std::string::npos)
        throw EConvertError("'" + std::string(text) + "' is not a valid font: face,size,style,colour expected");
    TFontSpec font;
    font.Name = trimmed.substr(0, first);
    // The length is the gap between the commas: in "Arial,6,1,255" first is 5 and second is 7, so
    // one character, "6", is read.
    font.Size = StrToInt(trimmed.substr(first + 1, second - first - 1));
    font.Style = StrToInt(trimmed.substr(second + 1, third - second - 1));
    font.Color = StrToInt(trimmed.substr(third + 1));
    return font;
}

std::string TFontSpec::ToText() const
{
    // Writes the same comma-separated form that FromText reads.
    return Name + "," + IntToStr(Size) + "," + IntToStr(Style) + "," + IntToStr(Color);
}

// The member initialisers give every font colour 0; SetDefaults gives each font its own colour.
TCustomColor::TCustomColor()
{
    SetDefaults();
}

// Load calls this first, so a key absent from the file never keeps a value from an earlier load.
void TCustomColor::SetDefaults()
{
    PoleColor = 255;
    LineColor = 0;
    WireColor = 32768;
    RingColor = 255;
    ImageBackground = 16777215;
    SignColor = 0;
    SignalColor = 65535;
    WireFont = ArialOf(32768);
    AngleFont = ArialOf(8421376);
    PoleFont = ArialOf(16777215);
    ElevationFont = ArialOf(8388608);
    RingFont = ArialOf(255);
}

// With no file, the defaults stand and nothing is reported. Each key's fallback is the default
// just set.
void TCustomColor::Load(const TIniFile &ini, std::vector<std::string> &warnings)
{
    SetDefaults();
    // TIniFile already treats a missing file as empty; this check only skips the reads.
    if (!FileExists(ini.FileName()))
        return;
    TSettingsReader reader(ini, warnings);
    for (const TColorKey &color : ColorKeys)
        this->*color.Field = reader.Integer(GraphicsSection, color.Key, this->*color.Field);
    for (const TFontKey &font : FontKeys)
        this->*font.Field = reader.Font(GraphicsSection, font.Key, this->*font.Field);
}

// Every colour and font is written, default or not; the file itself is written by the caller's
// UpdateFile.
void TCustomColor::Save(TIniFile &ini) const
{
    for (const TColorKey &color : ColorKeys)
        ini.WriteString(GraphicsSection, color.Key, IntToStr(this->*color.Field));
    for (const TFontKey &font : FontKeys)
        ini.WriteString(GraphicsSection, font.Key, (this->*font.Field).ToText());
}

// DefaultMinSAG and DefaultMaxSAG are reset here but neither read nor written by Load and Save.
void TTARVOParameters::SetDefaults()
{
    RelativeSignal = true;
    VariableWire = false;
    Warp = false;
    WireWeight = 1;
    SAGTolerance = 1;
    Tension = 1000;
    WindPressure = 42;
    DefaultMinSAG = 0;
    DefaultMaxSAG = 0;
    DesignFactor = 1.8;
    MinClearance = 20.6;
    MinSignalClearance = 15;
    MaxTension = 100000;
    AreaFactor = 0.1;
    StrengthLimit = 100;
}

// Keys are read in this order, which is the order their warnings appear in.
void TTARVOParameters::Load(const TIniFile &ini, std::vector<std::string> &warnings)
{
    SetDefaults();
    if (!FileExists(ini.FileName()))
        return;
    TSettingsReader reader(ini, warnings);
    reader.Real(DesignSection, "Min Clearance", *this, &TTARVOParameters::MinClearance);
    reader.Real(DesignSection, "Min Signal Clearance", *this, &TTARVOParameters::MinSignalClearance);
    reader.Real(DesignSection, "Wire Weight", *this, &TTARVOParameters::WireWeight);
    reader.Real(DesignSection, "Wind Pressure", *this, &TTARVOParameters::WindPressure);
    reader.Real(DesignSection, "Strength Limit", *this, &TTARVOParameters::StrengthLimit);
    RelativeSignal = reader.Flag(DesignSection, "Relative Signal", RelativeSignal);
    VariableWire = reader.Flag(DesignSection, "Variable Wire", VariableWire);
    Warp = reader.Flag(DesignSection, "Warp", Warp);
    reader.Real(DefaultsSection, "Tension", *this, &TTARVOParameters::Tension);
    reader.Real(DefaultsSection, "Design Factor", *this, &TTARVOParameters::DesignFactor);
    // The key's spelling must stay the same as in Save, or saved tolerances would read back as the
    // default.
    reader.Real(DefaultsSection, "SAG_Tollerance", *this, &TTARVOParameters::SAGTolerance);
    reader.Real(DefaultsSection, "Max Tension", *this, &TTARVOParameters::MaxTension);
    reader.Real(DefaultsSection, "Area Factor", *this, &TTARVOParameters::AreaFactor);
}

// Upper bounds are checked first: a SAG tolerance of 12 gives "must not exceed 10 (hundredths of a
// foot)". Then any positive value passes, and 0 passes only for fields not listed below. A
// negative value gives "cannot be negative" where 0 is allowed (WireWeight -1) and "must be
// greater than 0" where it is not (Tension -5). A NaN fails every comparison and so always gets a
// message.
std::string TTARVOParameters::RangeProblem(double TTARVOParameters::*field, double value)
{
    if (field == &TTARVOParameters::SAGTolerance && value > MaxSAGTolerance)
        return "must not exceed " + FloatToStr(MaxSAGTolerance) + " (hundredths of a foot)";
    if (field == &TTARVOParameters::StrengthLimit && value > 100)
        return "must not exceed 100 (%)";
    // Zero is allowed for WireWeight, WindPressure, DefaultMinSAG, DefaultMaxSAG, MinClearance,
    // MinSignalClearance and AreaFactor.
    const bool zeroAllowed = field != &TTARVOParameters::Tension && field != &TTARVOParameters::DesignFactor
        && field != &TTARVOParameters::SAGTolerance && field != &TTARVOParameters::MaxTension
        && field != &TTARVOParameters::StrengthLimit;
    if (value > 0 || (value == 0 && zeroAllowed))
        return {};
    return zeroAllowed ? "cannot be negative" : "must be greater than 0";
}

// Writes into the ini object only; keys go into the sections in the order Load reads them.
void TTARVOParameters::Save(TIniFile &ini) const
{
    ini.WriteString(DesignSection, "Min Clearance", FloatToStr(MinClearance));
    ini.WriteString(DesignSection, "Min Signal Clearance", FloatToStr(MinSignalClearance));
    ini.WriteString(DesignSection, "Wire Weight", FloatToStr(WireWeight));
    ini.WriteString(DesignSection, "Wind Pressure", FloatToStr(WindPressure));
    // Written only when set, so a file of the default reads as it always did.
    if (StrengthLimit != 100)
        ini.WriteString(DesignSection, "Strength Limit", FloatToStr(StrengthLimit));
    ini.WriteString(DesignSection, "Relative Signal", BoolToStr(RelativeSignal));
    ini.WriteString(DesignSection, "Variable Wire", BoolToStr(VariableWire));
    ini.WriteString(DesignSection, "Warp", BoolToStr(Warp));
    ini.WriteString(DefaultsSection, "Tension", FloatToStr(Tension));
    ini.WriteString(DefaultsSection, "Design Factor", FloatToStr(DesignFactor));
    ini.WriteString(DefaultsSection, "SAG_Tollerance", FloatToStr(SAGTolerance));
    ini.WriteString(DefaultsSection, "Max Tension", FloatToStr(MaxTension));
    ini.WriteString(DefaultsSection, "Area Factor", FloatToStr(AreaFactor));
}

// Reads nothing: members keep their initialisers, the catalogue stays unloaded and Warnings stays
// empty.
TGlobalSetting::TGlobalSetting() = default;

// LocateFiles runs here only for its settings path; the constructor delegated to runs it again for
// everything else.
TGlobalSetting::TGlobalSetting(std::string programPath)
    : TGlobalSetting(programPath, LocateFiles(programPath).Settings)
{ }

// Locations is built from ProgramPath after the move, which works only because ProgramPath is
// declared before Locations in the class.
TGlobalSetting::TGlobalSetting(std::string programPath, const std::string &settingsPath)
    : ProgramPath(std::move(programPath))
    , Locations(LocateFiles(ProgramPath))
{
    // Only the settings path is replaced, so the catalogue is still the one found next to the
    // program.
    Locations.Settings = settingsPath;
    const std::string catalogue = CodeListPath();
    // Only EFileError is caught; any other exception from the catalogue stops construction.
    try {
        CodeList.Load(catalogue);
    } catch (const EFileError &) {
        const std::string where = Locations.CatalogueFound
            ? catalogue
            : catalogue + " (nor in " + ExtractFilePath(ProgramPath) + "../share/corvadel/)";
        Warnings.push_back(
            "The catalogue " + where + " could not be opened; no typical signals, signs or wires are offered.");
    }
    // The catalogue's own warnings come after its open failure and before any settings warnings,
    // so Warnings reads in load order.
    Warnings.insert(Warnings.end(), CodeList.Warnings.begin(), CodeList.Warnings.end());
    Load(SettingsPath());
}

std::string TGlobalSetting::SettingsPath() const
{
    return Locations.Settings;
}

std::string TGlobalSetting::CodeListPath() const
{
    return Locations.Catalogue;
}

// The path's extension is replaced by ".def": "dir/settings.ini" becomes "dir/settings.def", and
// "dir.v2/prog" becomes "dir.v2/prog.def" because a dot in a folder name is ignored. Warnings is
// added to, never cleared.
void TGlobalSetting::Load(const std::string &path)
{
    const std::string defPath = ChangeFileExt(path, ".def");
    // Built before the existence check: it reads the file once for all three groups and throws
    // EFileError when an existing file cannot be read.
    TIniFile ini(defPath);
    ResizeForm = true;
    EnableDisplayLabel = false;
    EnableDynamicDisplay = false;
    AutomaticProjectDetail = false;
    PrintLoadedProfiles = false;
    PrintSAGStudies = false;
    if (FileExists(defPath)) {
        TSettingsReader reader(ini, Warnings);
        ResizeForm = reader.Flag(ApplicationSection, "Resize Form", ResizeForm);
        EnableDisplayLabel = reader.Flag(ApplicationSection, "Enable Display Label", EnableDisplayLabel);
        EnableDynamicDisplay = reader.Flag(ApplicationSection, "Enable Dynamic Display", EnableDynamicDisplay);
        AutomaticProjectDetail = reader.Flag(ApplicationSection, "Automatic Project Detail", AutomaticProjectDetail);
        PrintLoadedProfiles = reader.Flag(ApplicationSection, "Print Loaded Profiles", PrintLoadedProfiles);
        PrintSAGStudies = reader.Flag(ApplicationSection, "Print SAG Studies", PrintSAGStudies);
    }
    Parameters.Load(ini, Warnings);
    Colors.Load(ini, Warnings);
}

void TGlobalSetting::Save(const std::string &path) const
{
    const std::string defPath = ChangeFileExt(path, ".def");
    // The settings own their four sections, written afresh in their order;
    // sections kept by others (the main window's) stay as they are.
    TIniFile ini(defPath);
    // Erasing first means a key no longer written, such as PrintSAGStudies when off or
    // StrengthLimit at 100, disappears from the file instead of keeping a stale value; the
    // rewritten sections come after those kept.
    for (const char *section : { ApplicationSection, DesignSection, DefaultsSection, GraphicsSection })
        ini.EraseSection(section);
    ini.WriteString(ApplicationSection, "Resize Form", BoolToStr(ResizeForm));
    ini.WriteString(ApplicationSection, "Enable Display Label", BoolToStr(EnableDisplayLabel));
    ini.WriteString(ApplicationSection, "Enable Dynamic Display", BoolToStr(EnableDynamicDisplay));
    ini.WriteString(ApplicationSection, "Automatic Project Detail", BoolToStr(AutomaticProjectDetail));
    ini.WriteString(ApplicationSection, "Print Loaded Profiles", BoolToStr(PrintLoadedProfiles));
    // Written only when on, so a settings file from before reads and writes as it was.
    if (PrintSAGStudies)
        ini.WriteString(ApplicationSection, "Print SAG Studies", BoolToStr(PrintSAGStudies));
    Parameters.Save(ini);
    Colors.Save(ini);
    // Nothing reaches the disk before this call, which throws EFileError when the file cannot be
    // written.
    ini.UpdateFile();
}

double TGlobalSetting::MaxOfEight(double a, double b, double c, double d, double e, double f, double g, double h)
{
    return std::max({ a, b, c, d, e, f, g, h });
}

std::string TGlobalSetting::Caption(const std::string &fileName)
{
    // The acronym, " - ", the title, two spaces and the file name in brackets, or "<new>" when the
    // name is empty.
    return std::string(ProductAcronym) + " - " + ProductTitle + "  [" + (fileName.empty() ? "<new>" : fileName) + "]";
}

} // namespace corvadel
