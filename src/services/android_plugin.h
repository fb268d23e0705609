#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kerb {

/// Calls into a phone's activity. A desktop has none, so there the first three only write to the log.
class AndroidPlugin : public Component {
public:
    static inline std::string galleryFolder = "/sdcard/Quillomat/";
    static inline std::string LAST_SCREEN_NAME;  ///< the folder and the file's name together
    static inline std::string LAST_SCREEN_FILE_NAME;
    static inline std::string LAST_SCREEN_DIR_NAME;

    static void showAlert(const std::string& ObjectName, const std::string& FunctionName,
                          const std::string& AlertTitle, const std::string& AlertMessage,
                          const std::string& PositiveButton, const std::string& NegativeButton);
    static void showShare(const std::string& title, const std::string& body, const std::string& dir,
                          const std::string& imageName);
    static void showToast(const std::string& toast);

    /// Moves a screenshot into the gallery, under a name that no other has. If it cannot, the file stays.
    static void screenToGallery(const std::string& dir, const std::string& imageName);
};

}  // namespace kerb
