#pragma once
#include <string>

#include "interfaces/failure.h"
#include "package/branding.h"

// The run's texts that name the vendor: the package's vendor when its branding gives one, else
// the build's names (TYPLOOM_VENDOR_NAME in the welcome, TYPLOOM_SUPPORT_NAME for support).
namespace typloom::ui {

// The wizard window's caption for the package's title.
std::string WelcomeCaption(const package::Branding& branding, const std::string& title);
// The install page's report of a failed installation.
std::string InstallFailedText(const package::Branding& branding, const Failure& failure);
// The boxes of a failed silent installation and of a failed removal.
std::string SilentFailedText(const package::Branding& branding, const std::string& description);
std::string UninstallFailedText(const package::Branding& branding, const std::string& description);

}  // namespace typloom::ui
