#include <map>

#include "enemies/Enemy.hpp"
#include "enemies/Scarecrow.hpp"

namespace mb {
namespace {
// Every enemy kind by the name its line-ups give.
const std::map<std::string, Enemy::Factory, std::less<>>& Kinds() {
    static const std::map<std::string, Enemy::Factory, std::less<>> kinds = {
        {"Scarecrow", [](engine::GameObject& o) -> Enemy* { return o.AddComponent<Scarecrow>(); }},
    };
    return kinds;
}
}  // namespace

Enemy* Enemy::AddKind(engine::GameObject& object, std::string_view kind) {
    const auto it = Kinds().find(kind);
    return it == Kinds().end() ? nullptr : it->second(object);
}

}  // namespace mb
