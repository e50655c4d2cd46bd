#include "ui/vendor_texts.h"

#include "interfaces/texts.h"

namespace typloom::ui {
namespace {

std::string VendorName(const package::Branding& branding) {
    return branding.vendor.empty() ? TYPLOOM_VENDOR_NAME : branding.vendor;
}

std::string SupportName(const package::Branding& branding) {
    return branding.vendor.empty() ? TYPLOOM_SUPPORT_NAME : branding.vendor;
}

std::string Advice(const package::Branding& branding) {
    return texts::Format(texts::SilentFailedAdvice, {SupportName(branding)});
}

}  // namespace

std::string WelcomeCaption(const package::Branding& branding, const std::string& title) {
    return texts::Format(texts::WelcomeCaption, {VendorName(branding), title});
}

std::string InstallFailedText(const package::Branding& branding, const Failure& failure) {
    return texts::Format(texts::InstallFailed, {SupportName(branding), NumberText(failure.number), failure.description});
}

std::string SilentFailedText(const package::Branding& branding, const std::string& description) {
    return texts::SilentFailed + description + "\r\n" + Advice(branding);
}

std::string UninstallFailedText(const package::Branding& branding, const std::string& description) {
    return texts::UninstallFailed + description + "\r\n" + Advice(branding);
}

}  // namespace typloom::ui
