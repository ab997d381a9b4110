#include "core/TextLanguageSetter.hpp"

#include <stdexcept>

#include "core/LanguageManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Text.hpp"

namespace mb {

void TextLanguageSetter::Start() {
    auto* label = GetComponent<engine::Text>();
    if (label == nullptr) return;
    try {
        if (!LanguageManager::instance) throw std::logic_error("no language is loaded");
        label->text = LanguageManager::instance->StaticString(key);
    } catch (const std::exception& e) {
        engine::Log::Debug(key + ": " + e.what() + "\n" + engine::Log::CaptureStackTrace());
        label->text = kMissingText;
    }
    // Set once per screen load: a later language change reloads the screen instead.
    engine::Destroy(this);
}

}  // namespace mb
