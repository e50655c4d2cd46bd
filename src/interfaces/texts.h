#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// Every text a person reads, in one place: the windows' captions and labels, the results, the
// reports and the questions. A text that ends in a blank or begins with a line break is joined to
// what the code puts beside it (the package title, a face name, a failure's number and
// description). The vendor names are build settings: TYPLOOM_VENDOR_NAME in the welcome,
// TYPLOOM_SUPPORT_NAME in the failure texts.
namespace typloom::texts {

// The pattern with "%1" to "%9" replaced by the parts, in order: the names and numbers that
// the fixed words of a text surround. A mark without its part is left out.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> parts);

// The wizard window's caption and the pages' headings, each followed by the package title.
inline constexpr char WelcomeCaption[] = "Welcome to " TYPLOOM_VENDOR_NAME " for ";
inline constexpr char LicenseHeading[] = "Please read the License Agreement for ";
inline constexpr char ReadmeHeading[] = "Please read the following message for ";
inline constexpr char ReadyHeading[] = "Ready to Install ";

// The controls' texts as the window is made, before a package is loaded.
inline constexpr char LicenseHeadingAtStart[] = "Please read the following License Agreement.";
inline constexpr char Decline[] = "I &do not accept the agreement";
inline constexpr char Accept[] = "I &accept the agreement";
inline constexpr char ReadmeHeadingAtStart[] = "Please read the following message:";
inline constexpr char ReadyHeadingAtStart[] = "Ready to Install";
inline constexpr char ReadyPrompt[] = "Your font is ready to be installed. Click Next to begin.";
inline constexpr char InstallHeading[] = "Installing";
inline constexpr char InstallWait[] = "Please wait while your font is installed.";
inline constexpr char StageCopy[] = "Copy font to Font Folder";
inline constexpr char StageRegister[] = "Register font";
inline constexpr char StageLinks[] = "Create Web links";
inline constexpr char InstallResultAtStart[] = "Font Information";

// The notice window while the package is extracted.
inline constexpr char ExtractingCaption[] = "Extracting";
inline constexpr char Extracting[] = "Extracting fonts...";

// A package that cannot be loaded; the cause follows below.
inline constexpr char NoFonts[] = "This Typloom contains no fonts.";
inline constexpr char NoFontsTitle[] = "Typloom Error";

// The options box of /?.
inline constexpr char Options[] = "Command line options:\r\n\r\n/E -- Extract files\r\n/I -- Silent install";
inline constexpr char OptionsTitle[] = "Typloom Install";

// The question before an installed font is replaced, after its face name.
inline constexpr char OverwriteQuestion[] = "\r\nThis font is already installed.\r\nDo you want to overwrite it?";
inline constexpr char OverwriteTitle[] = "Overwrite";

// The install page's result.
inline constexpr char Installed[] = "Your font was sucessfully installed and is ready to use!";
inline constexpr char InstalledRestart[] =
    "Your font was sucessfully installed, but you need to restart your computer to use it.";
// Followed by the failure's number, a blank and its description.
inline constexpr char InstallFailed[] =
    "There was an error installing the fonts. Restart your computer and try again. If the problem "
    "persists, contact " TYPLOOM_SUPPORT_NAME " Technical Support. Error: ";

// The failure of an installation that finds no Fonts folder.
inline constexpr char NoFontsFolder[] = "The system did not tell where its Fonts folder is";

// A failed silent installation's box: the first part, the failure's description, a line break
// and the second part.
inline constexpr char SilentFailed[] = "There was an error installing the fonts: ";
inline constexpr char SilentFailedAdvice[] =
    "Restart your computer and try again or contact " TYPLOOM_SUPPORT_NAME " Technical Support.";
inline constexpr char SilentFailedTitle[] = "Error";

// The title of the box that reports a failure of the installer itself.
inline constexpr char InstallerFailedTitle[] = "Typloom";

// The failures' descriptions. "%1", "%2", ... stand for the names and numbers put in (Format);
// a text that begins in lower case follows the description of the step that failed.

// Loading the package.
inline constexpr char NameNotBare[] = "The package is damaged: the name \"%1\" is not a bare file name.";
inline constexpr char NoTempFolder[] = "The system does not say where its temporary folder is (see TMP and TEMP).";
inline constexpr char NoNewFolder[] = "No new folder can be made in the temporary folder \"%1\".";
inline constexpr char NoFolderToExtractInto[] = "No folder to extract \"%1\" into.";

// Reading a font's face.
inline constexpr char FaceNameFailed[] = "Reading the face name of the font \"%1\" failed: %2";
inline constexpr char ProbeNotMade[] =
    "the system made no font resource file \"%1\" for it (it is no font the system can read)";
inline constexpr char ProbeFileDamaged[] = "The font resource file \"%1\" is damaged: its face name has no end";
inline constexpr char NoFaceName[] = "the system gives no face name for it";

// Registering a font.
inline constexpr char RegisterFailed[] = "Registering the font \"%1\" failed: %2";
inline constexpr char NoFontsKey[] = "the system's version names no known Fonts key";
inline constexpr char RegistryValueNotWritten[] = "writing the registry value \"%1\" under %2\\%3: %4";
inline constexpr char FontNotAdded[] = "the system did not add \"%1\" to its font table";
inline constexpr char RegistryTextWithoutEnd[] = "The registry value \"%1\" holds text without an end";

// The installer's own window.
inline constexpr char WindowNotCreated[] = "The installer window could not be created.";

}  // namespace typloom::texts
