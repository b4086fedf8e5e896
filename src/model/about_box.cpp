/*
 * Builds this build's version from its constants and turns it into the About box texts: the dotted
 * number, the "Version" line, and the caption, title and description.
 */
#include "model/about_box.h"

#include "model/app_version.h"
#include "platform/dialogs.h"

namespace tg {

AppVersion ProgramVersion() {
    return {kVersionMajor, kVersionMinor, kVersionRevision};
}

std::string VersionNumber(const AppVersion& version) {
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.revision);
}

std::string VersionText(const AppVersion& version) {
    return "Version " + VersionNumber(version);
}

AboutTexts LoadAbout(const AppVersion& version) {
    // The caption is "About " followed by the title.
    return {std::string("About ") + kAppTitle, VersionText(version), kAppTitle, kAboutDescription};
}

}  // namespace tg
