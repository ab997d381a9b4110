#pragma once
// CvsToJson: a developer's check of the flat-key conversion: when it first runs it writes the
// JSON text of a fixed sample of dot-separated keys to the debug log. Never part of a game screen.
#include <string>

#include "core/JsonData.hpp"
#include "engine/Component.hpp"

namespace mb {

class CvsToJson : public engine::Component {
    ENGINE_COMPONENT(CvsToJson)
public:
    static constexpr char SEPARATOR = '.';

    void Start() override;

    static std::string ConvertToJson(const FlatTexts& texts) {
        return JsonData::ConvertToJson(texts, SEPARATOR);
    }
    static std::string JsonDataToString(const JsonData& node) { return JsonData::JsonDataToString(node); }
};

}  // namespace mb
