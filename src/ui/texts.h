#pragma once

// Every text a person reads, in one place: the windows' captions and labels, the results, the
// reports and the questions. A text that ends in a blank or begins with a line break is joined to
// what the code puts beside it (the package title, a face name, a failure's number and
// description). The vendor names are build settings: TYPLOOM_VENDOR_NAME in the welcome,
// TYPLOOM_SUPPORT_NAME in the failure texts.
namespace typloom::texts {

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

}  // namespace typloom::texts
