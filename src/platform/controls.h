#pragma once
#include <cstddef>

namespace typloom::platform {

// Every control of the installer's windows, by the name the code uses.
enum class Control {
    frmMain,
    picInstall, picReadme, picLicense, picReady,
    Image1, cmdClose, cmdCancel, cmdNext, Image2, imgSide,
    optDecline, optAccept, txtLicense, lblLicense,
    txtReadme, lblReadMe,
    imgCloseBig, imgCloseSmall, imgNextBig, imgNextSmall, imgExitBig, imgExitSmall,
    Label5, lblReady,
    Image3, imgFail, imgPass, imgLinks, imgRegister, imgCopy,
    lblInstall, Label10, Label8, Label7, Label6, Label3,
    frmExtracting, Label1,
    Count
};

// A control's place in arrays of every control.
constexpr std::size_t IndexOf(Control c) { return static_cast<std::size_t>(c); }

}  // namespace typloom::platform
