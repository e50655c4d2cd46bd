#pragma once
#include <cstddef>

namespace typloom::interfaces {

// Every control of the installer's windows, by what it is; the layout table gives each its place,
// its look and the name the end-to-end tests know it by.
enum class Control {
    WizardWindow,     // the wizard window
    InstallPage,      // page: the installation's three stages and its result
    ReadmePage,       // page: the readme
    LicencePage,      // page: the licence agreement
    ReadyPage,        // page: ready to install; also holds the hidden button pictures
    VendorLink,       // link: the vendor's web address
    CloseButton,      // button: CLOSE, once the installation has ended
    CancelButton,     // button: EXIT
    NextButton,       // button: NEXT
    Banner,           // picture: the banner above the pages
    SideStrip,        // picture: the strip left of the pages
    DeclineOption,    // choice: do not accept the agreement
    AcceptOption,     // choice: accept the agreement
    LicenceText,      // text: the licence
    LicenceHeading,   // heading of the licence page
    ReadmeText,       // text: the readme
    ReadmeHeading,    // heading of the readme page
    CloseHoverPicture, // hidden: CLOSE under the pointer
    CloseRestPicture, // hidden: CLOSE at rest
    NextHoverPicture, // hidden: NEXT under the pointer
    NextRestPicture,  // hidden: NEXT at rest
    CancelHoverPicture, // hidden: EXIT under the pointer
    CancelRestPicture, // hidden: EXIT at rest
    ReadyPrompt,      // text: what the ready page asks
    ReadyHeading,     // heading of the ready page
    MakerLink,        // link: the installer maker's web address
    FailPicture,      // hidden: a failed stage's cross
    PassPicture,      // hidden: a finished stage's tick
    LinksStage,       // stage 3's indicator: web links
    RegisterStage,    // stage 2's indicator: registering
    CopyStage,        // stage 1's indicator: copying
    ResultText,       // text: the installation's result, or its failure
    LinksCaption,     // caption of stage 3
    RegisterCaption,  // caption of stage 2
    CopyCaption,      // caption of stage 1
    InstallWait,      // text: the install page's "please wait"
    InstallHeading,   // heading of the install page
    NoticeWindow,     // the notice window shown while the package is extracted
    NoticeText,       // its text
    Count
};

// A control's place in arrays of every control.
constexpr std::size_t IndexOf(Control c) { return static_cast<std::size_t>(c); }

}  // namespace typloom::interfaces
