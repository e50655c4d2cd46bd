#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// Every text a person reads, in one place: the windows' captions and labels, the results, the
// reports and the questions. A text that ends in a blank or begins with a line break is joined to
// what the code puts beside it (the package title, a face name, a failure's number and
// description). The texts that name the vendor take the name as a part (ui/vendor_texts.h): the
// package's vendor, else the build settings TYPLOOM_VENDOR_NAME in the welcome and
// TYPLOOM_SUPPORT_NAME in the failure texts.
namespace typloom::texts {

// The pattern with "%1" to "%9" replaced by the parts, in order: the names and numbers that
// the fixed words of a text surround. A mark without its part is left out.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> parts);

// The wizard window's caption: "%1" the vendor, "%2" the package title.
inline constexpr char WelcomeCaption[] = "Welcome to %1 for %2";
// The pages' headings, each followed by the package title.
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

// The picture buttons and links as assistive technology names them, and a stage's state after
// its caption.
inline constexpr char NextName[] = "Next";
inline constexpr char ExitName[] = "Exit";
inline constexpr char CloseName[] = "Close";
inline constexpr char VendorLinkName[] = "Vendor's web site";
inline constexpr char MakerLinkName[] = "Typloom web site";
inline constexpr char StageDoneName[] = ": done";
inline constexpr char StageFailedName[] = ": failed";
inline constexpr char StageWaitingName[] = ": not done yet";
inline constexpr char PressAction[] = "Press";  // what a button's default action is called
inline constexpr char JumpAction[] = "Jump";    // a link's

// The notice window while the package is extracted.
inline constexpr char ExtractingCaption[] = "Extracting";
inline constexpr char Extracting[] = "Extracting fonts...";

// A package that cannot be loaded; the cause follows below.
inline constexpr char NoFonts[] = "This Typloom contains no fonts.";
inline constexpr char NoFontEntries[] = "The package holds no font file (.ttf, .otf, .ttc or .otc).";
inline constexpr char NoFontsTitle[] = "Typloom Error";

// The options box of /?.
inline constexpr char Options[] =
    "Command line options:\r\n\r\n/E -- Extract files\r\n/I -- Silent install\r\n"
    "/U -- Remove the fonts\r\n\r\n"
    "/QUIET -- Show nothing and ask nothing (installs unless /E or /U)\r\n"
    "/NORESTART -- Never ask to restart (exit code 3010 when a restart is needed)\r\n"
    "/KEEP -- Never replace an installed font\r\n"
    "/NOENTRY -- Write no Apps & features entry and keep no uninstaller\r\n"
    "/LOG=file -- Write what the run does into the file\r\n"
    "/ALLUSERS -- Install for all users (needs an administrator)\r\n"
    "/CURRENTUSER -- Install for the current user only\r\n\r\n"
    "With any of the last seven on the command line, the rest of it must be nothing or one of /E, "
    "/I, /U and /?, and each word may begin with - in place of /: otherwise nothing is done and "
    "the exit code is 1639 (an invalid command line).";
inline constexpr char OptionsTitle[] = "Typloom Install";

// The question before an installed font is replaced, after its face name.
inline constexpr char OverwriteQuestion[] = "\r\nThis font is already installed.\r\nDo you want to overwrite it?";
inline constexpr char OverwriteTitle[] = "Overwrite";
// Between the face's name and the question when the two fonts' versions differ: "%1" the
// installed font's, "%2" the packaged one's.
inline constexpr char OverwriteVersions[] = "\r\nInstalled: version %1; this package: version %2";

// The install page's result.
inline constexpr char Installed[] = "Your font was sucessfully installed and is ready to use!";
inline constexpr char InstalledRestart[] =
    "Your font was sucessfully installed, but you need to restart your computer to use it.";
// "%1" whose Technical Support, "%2" the failure's number, "%3" its description.
inline constexpr char InstallFailed[] =
    "There was an error installing the fonts. Restart your computer and try again. If the problem "
    "persists, contact %1 Technical Support. Error: %2 %3";

// The install page's result text while a large package is installed: the font's number, the
// count and the font's file.
inline constexpr char CopyingProgress[] = "Copying font %1 of %2: %3";
inline constexpr char RegisteringProgress[] = "Registering font %1 of %2: %3";

// The failure of an installation that finds no Fonts folder.
inline constexpr char NoFontsFolder[] = "The system did not tell where its Fonts folder is";

// A failed silent installation's box: the first part, the failure's description, a line break
// and the second part, "%1" in it whose Technical Support.
inline constexpr char SilentFailed[] = "There was an error installing the fonts: ";
inline constexpr char SilentFailedAdvice[] = "Restart your computer and try again or contact %1 Technical Support.";
inline constexpr char SilentFailedTitle[] = "Error";

// The title of the box that reports a failure of the installer itself.
inline constexpr char InstallerFailedTitle[] = "Typloom";

// The failures' descriptions. "%1", "%2", ... stand for the names and numbers put in (Format);
// a text that begins in lower case is put into another: after the description of the step that
// failed, or after a name.

// Loading the package.
inline constexpr char NameNotBare[] = "The package is damaged: the name \"%1\" is not a bare file name.";
inline constexpr char NoTempFolder[] = "The system does not say where its temporary folder is (see TMP and TEMP).";
inline constexpr char NoNewFolder[] = "No new folder can be made in the temporary folder \"%1\".";
inline constexpr char NoFolderToExtractInto[] = "No folder to extract \"%1\" into.";

// Reading the package's directory: the damage is put into PackageDamaged. "%1" of an entry's
// text is its number, counted from the end of the file; of a size field's, the field as read.
inline constexpr char PackageDamaged[] = "The package is damaged: %1.";
inline constexpr char InstallerNotOpened[] = "The installer cannot be opened.";
inline constexpr char CountTooLarge[] = "its count field gives more than %1 entries";
inline constexpr char SizeNoNumber[] = "a size field \"%1\" is no number";
inline constexpr char SizeTooLarge[] = "a size field \"%1\" is too large";
inline constexpr char SizeNegative[] = "a size field \"%1\" is negative";
// A field that lies outside the file: "%1" names it (CountField, EntryNameField, ...), then its
// length, its offset and the file's length.
inline constexpr char FieldOutsideFile[] = "%1 would lie outside the file (%2 bytes at offset %3 of %4)";
inline constexpr char CountField[] = "the count field";
inline constexpr char EntryNameField[] = "entry %1's name field";
inline constexpr char EntrySizeField[] = "entry %1's size field";
inline constexpr char EntryData[] = "entry %1's data";
inline constexpr char DataBeforeFileStart[] = "entry %1's data (%2 bytes) would begin before the start of the file";
// "%3" is why the name cannot be a file's (NameEmpty, NameWithFolder, ...).
inline constexpr char EntryNameFault[] = "entry %1's name \"%2\" %3";
inline constexpr char EntryNameOpensDescriptor[] = "entry %1's name \"%2\" opens the file of the descriptor";
inline constexpr char DirectoryTooFarBack[] = "the directory reaches too far back";
inline constexpr char TwoEntriesOneFile[] = "two entries open the one file \"%1\"";

// The package's descriptor: "%1" is its file's name, "%2" what is wrong with it.
inline constexpr char DescriptorBad[] = "The package's %1 %2.";
inline constexpr char DescriptorWrongStart[] = "does not begin with \"%1\"";
inline constexpr char DescriptorTooShort[] = "ends before its sixth field";
inline constexpr char ReadmeNotBare[] = "names the readme file \"%1\", which is not a bare file name";
inline constexpr char LicenceNotBare[] = "names the licence file \"%1\", which is not a bare file name";
inline constexpr char PackageIdNotValid[] =
    "gives the package's identity as \"%1\", which is not a valid identity (1 to 64 letters, digits, dots, "
    "hyphens or underscores)";

// Why a name cannot be a packaged file's name, to follow the name.
inline constexpr char NameEmpty[] = "is empty";
inline constexpr char NameWithFolder[] = "names a folder or drive";
inline constexpr char NameWithBadCharacter[] = "holds a character that Windows file names cannot hold";
inline constexpr char NameEndsInDotOrBlank[] = "ends in a dot or a blank";
inline constexpr char NameOfDevice[] = "is the name of a device";

// A font's own name table, as read for its full name. A part that does not lie inside what
// holds it: "%1" is its length, "%2" its offset and "%3" the length of what holds it.
inline constexpr char TableDirectoryOutside[] =
    "its table directory (%1 bytes at offset %2) lies outside the file (%3 bytes)";
inline constexpr char NameTableOutside[] = "its name table (%1 bytes at offset %2) lies outside the file (%3 bytes)";
inline constexpr char FontListOutside[] =
    "its collection's list of fonts (%1 bytes at offset %2) lies outside the file (%3 bytes)";
inline constexpr char FullNameOutside[] =
    "its full name (name ID 4) (%1 bytes at offset %2) lies outside its name table (%3 bytes)";
inline constexpr char FontTooShort[] = "it is too short to be a font (%1 bytes)";
inline constexpr char NoOpenTypeFontOrCollection[] =
    "it is no OpenType font or collection: it begins with neither 00 01 00 00, \"OTTO\" nor \"ttcf\"";
inline constexpr char NoOpenTypeFont[] = "it is no OpenType font: it begins with neither 00 01 00 00 nor \"OTTO\"";
inline constexpr char EmptyCollection[] = "it is a collection of no fonts";
inline constexpr char CollectionFontUnreadable[] = "font %1 of the collection: %2";
inline constexpr char NoNameTable[] = "it has no name table";
inline constexpr char NameTableWithoutHeader[] = "its name table is too short for its header";
inline constexpr char NameTableWithoutRecords[] = "its name table is too short for its %1 name records";
inline constexpr char NoFullName[] =
    "it has no full name (name ID 4) for Windows in Unicode or Symbol, or for the Macintosh in Roman";
inline constexpr char FullNameWithControl[] = "its full name (name ID 4) holds a control character";
inline constexpr char FullNameEmpty[] = "its full name (name ID 4) is empty";
inline constexpr char FullNameTooLong[] = "its full name is longer than a registry value name can be";
inline constexpr char FullNamesTooLong[] = "its full names are longer together than a registry value name can be";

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
// Two packaged fonts ("%1" and "%2", their files) whose registry value "%3" would be one, the
// system comparing value names without regard to case.
inline constexpr char SharedValueName[] =
    "The fonts \"%1\" and \"%2\" would both be registered as \"%3\", the second in place of the "
    "first: the package must not hold two fonts of one name";

// The installer's own window.
inline constexpr char WindowNotCreated[] = "The installer window could not be created.";

// Files and the registry, as the system fails them: "%1" is the path, and the system's
// description of the cause follows the colon.
inline constexpr char OpeningFailed[] = "Opening \"%1\": %2";
inline constexpr char ReadingFailed[] = "Reading \"%1\": %2";
inline constexpr char ReadingLengthFailed[] = "Reading the length of \"%1\": %2";
inline constexpr char WritingFailed[] = "Writing \"%1\": %2";
inline constexpr char CreatingFailed[] = "Creating \"%1\": %2";
inline constexpr char CopyingFailed[] = "Copying \"%1\" to \"%2\": %3";
inline constexpr char MovingFailed[] = "Moving \"%1\" to \"%2\": %3";
inline constexpr char MovingAtRestartFailed[] = "Scheduling the move of \"%1\" to \"%2\" at the next restart: %3";
inline constexpr char DeletingAtRestartFailed[] = "Scheduling the deletion of \"%1\" at the next restart: %2";
inline constexpr char DeletingFailed[] = "Deleting \"%1\": %2";
inline constexpr char CreatingFolderFailed[] = "Creating the folder \"%1\": %2";
inline constexpr char ListingFolderFailed[] = "Listing the folder \"%1\": %2";
inline constexpr char RemovingFolderFailed[] = "Removing the folder \"%1\": %2";
inline constexpr char EnteringFolderFailed[] = "Making \"%1\" the current folder: %2";
inline constexpr char InheritingPermissionsFailed[] = "Giving \"%1\" the permissions of its folder: %2";
// "%1" the value's name, "%2" the root key's name, "%3" the key, "%4" the system's description.
inline constexpr char ReadingRegistryValueFailed[] = "Reading the registry value \"%1\" under %2\\%3: %4";
inline constexpr char WritingRegistryValueFailed[] = "Writing the registry value \"%1\" under %2\\%3: %4";
inline constexpr char DeletingRegistryValueFailed[] = "Deleting the registry value \"%1\" under %2\\%3: %4";
// "%1" the root key's name, "%2" the key, "%3" the system's description.
inline constexpr char ListingRegistryKeyFailed[] = "Listing the registry key %1\\%2: %3";
inline constexpr char DeletingRegistryKeyFailed[] = "Deleting the registry key %1\\%2: %3";

// Deployment: the command line's faults, the removal's report and the log's lines.
inline constexpr char TwoScopes[] = "The command line asks for both /ALLUSERS and /CURRENTUSER.";
inline constexpr char TwoLogs[] = "The command line names two logs: \"%1\" and \"%2\".";
// An invalid command line, its word after the colon: the first line of the options box.
inline constexpr char UnknownWord[] = "Unknown word on the command line: %1";
inline constexpr char SecondAction[] = "A second action on the command line: %1";
inline constexpr char NoLog[] = "The log \"%1\" cannot be written: %2";
inline constexpr char NoLogPath[] = "/LOG= names no file";
inline constexpr char AllUsersNeedsAdministrator[] =
    "Installing fonts for all users needs an administrator: run the installer as an administrator, "
    "or install the fonts for yourself with /CURRENTUSER.";
inline constexpr char NoUserFonts[] =
    "This version of Windows installs fonts for all users only, which needs an administrator: run "
    "the installer as an administrator (fonts for one user need Windows 10 version 1809 or later).";
// Another run installs or removes fonts in the same place.
inline constexpr char AnotherRun[] =
    "Another installation of fonts is in progress. Wait until it has ended, then choose Retry.";
inline constexpr char AnotherRunTitle[] = "Typloom";
inline constexpr char LogAnotherRun[] = "Another installation of fonts is in progress: waited for it in vain.";
inline constexpr char LockNotMade[] = "Making the lock \"%1\": %2";
inline constexpr char UninstallFailed[] = "There was an error removing the fonts: ";
inline constexpr char LogStart[] = "Typloom %1, command line: %2";
inline constexpr char LogScope[] = "; fonts go to: %1 (%2)";
inline constexpr char LogAllUsers[] = "all users";
inline constexpr char LogCurrentUser[] = "the current user";
inline constexpr char LogPackage[] = "Package: %1";
inline constexpr char LogLinkRefused[] = "The package's web address is no http or https address; its link opens nothing: %1";
inline constexpr char LogExtracted[] = "Extracted: %1";
inline constexpr char LogNotExtracted[] = "Not extracted: %1: error %2: %3";
inline constexpr char LogCopiedBeside[] = "Copied beside the installer: %1";
inline constexpr char LogNotCopiedBeside[] = "Not copied beside the installer: %1: error %2: %3";
// A font: its file, its value name and what was done (one of the words below).
inline constexpr char LogFont[] = "%1 as \"%2\": %3";
inline constexpr char LogInstalled[] = "installed";
inline constexpr char LogReplaced[] = "replaced";
inline constexpr char LogReplacedAtRestart[] = "in use: replaced at the next restart";
inline constexpr char LogReplacedBeside[] = "in use: replaced by \"%1\" beside it";
inline constexpr char LogUnchanged[] = "unchanged (the installed file is the same)";
inline constexpr char LogKept[] = "kept (installed already)";
inline constexpr char LogDeclined[] = "kept (not to be overwritten)";
inline constexpr char LogRemoved[] = "removed";
inline constexpr char LogRemovedAtRestart[] = "in use: removed at the next restart";
inline constexpr char LogRemovedLater[] = "in use: unregistered, its file deleted by the next run once free";
inline constexpr char LogNotInstalled[] = "not installed";
inline constexpr char LogOtherFile[] = "left alone: its value names another file, \"%1\"";
inline constexpr char LogKeptNewer[] = "kept (the installed version %1 is newer than this package's %2)";
inline constexpr char LogInstalledFreeName[] = "installed as \"%1\" (a file of its name is another font's)";
inline constexpr char LogLeftThereBefore[] = "left alone: it was there before this package installed it";
inline constexpr char LogLeftHeld[] = "left alone: the package %1 holds it too";
inline constexpr char LogLeftUnrecorded[] = "left alone: this package's record does not list it";
inline constexpr char LogLeftChanged[] = "left alone: its file \"%1\" is no longer what this package installed";
inline constexpr char LogLeftNotOurs[] = "left alone: its file is not this package's font";
// A file in the Fonts folder appeared under the name just found free (another program at work).
inline constexpr char FileAppeared[] = "\"%1\" appeared while the font was being installed";
inline constexpr char NoFreeName[] = "No free file name is left for \"%1\" in the fonts folder";
inline constexpr char NoFileBeside[] = "\"%1\" is in use, and no new file can be put beside it";
inline constexpr char LogTakenBack[] = "Taken back after the failure: %1";
inline constexpr char LogStaleFolder[] = "Removed the folder of an ended run: %1";
inline constexpr char LogFailed[] = "Failed: error %1: %2";
inline constexpr char LogRunFailed[] = "Failed: %1";
inline constexpr char LogRestartNeeded[] = "A restart is needed.";
inline constexpr char LogExit[] = "Exit code: %1";
// The Apps & features entry and the uninstaller kept for it: "%1" the entry's key, "%2" the
// uninstaller's path.
inline constexpr char LogEntryWritten[] = "Apps & features entry written: %1, uninstaller %2";
inline constexpr char LogEntryRemoved[] = "Apps & features entry removed: %1";
inline constexpr char LogEntryLeft[] = "Apps & features entry kept: fonts of the package are still to be removed";
inline constexpr char LogUninstallerAside[] = "The running uninstaller moved aside, deleted later: %1";
// A folder for the kept uninstaller that is a link, or no folder: "%1" its path.
inline constexpr char KeptFolderNotPlain[] = "%1 is a link or no folder: the uninstaller is not kept there";
inline constexpr char NoProgramsFolder[] = "The system did not tell where programs are kept";

// The system's own descriptions, where no system call gives them: the program's running out of
// memory, a failure the system has no text for ("%1" its number).
inline constexpr char NotEnoughMemory[] = "Not enough memory resources are available to process this command.";
inline constexpr char SystemFailureNumber[] = "error %1";

}  // namespace typloom::texts
