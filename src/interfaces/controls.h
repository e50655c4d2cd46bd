#pragma once
#include <cstddef>

namespace typloom::interfaces {

// Every control of the installer's windows, by the name the code uses; ui/layout.cpp gives each
// its place and look.
enum class Control {
    frmMain,          // the wizard window
    picInstall,       // page: the installation's three stages and its result
    picReadme,        // page: the readme
    picLicense,       // page: the licence agreement
    picReady,         // page: ready to install; also holds the hidden button pictures
    Image1,           // link: the vendor's web address
    cmdClose,         // button: CLOSE, once the installation has ended
    cmdCancel,        // button: EXIT
    cmdNext,          // button: NEXT
    Image2,           // picture: the banner above the pages
    imgSide,          // picture: the strip left of the pages
    optDecline,       // choice: do not accept the agreement
    optAccept,        // choice: accept the agreement
    txtLicense,       // text: the licence
    lblLicense,       // heading of the licence page
    txtReadme,        // text: the readme
    lblReadMe,        // heading of the readme page
    imgCloseBig,      // hidden: CLOSE under the pointer
    imgCloseSmall,    // hidden: CLOSE at rest
    imgNextBig,       // hidden: NEXT under the pointer
    imgNextSmall,     // hidden: NEXT at rest
    imgExitBig,       // hidden: EXIT under the pointer
    imgExitSmall,     // hidden: EXIT at rest
    Label5,           // text: what the ready page asks
    lblReady,         // heading of the ready page
    Image3,           // link: the installer maker's web address
    imgFail,          // hidden: a failed stage's cross
    imgPass,          // hidden: a finished stage's tick
    imgLinks,         // stage 3's indicator: web links
    imgRegister,      // stage 2's indicator: registering
    imgCopy,          // stage 1's indicator: copying
    lblInstall,       // text: the installation's result, or its failure
    Label10,          // caption of stage 3
    Label8,           // caption of stage 2
    Label7,           // caption of stage 1
    Label6,           // text: the install page's "please wait"
    Label3,           // heading of the install page
    frmExtracting,    // the notice window shown while the package is extracted
    Label1,           // its text
    Count
};

// A control's place in arrays of every control.
constexpr std::size_t IndexOf(Control c) { return static_cast<std::size_t>(c); }

}  // namespace typloom::interfaces
