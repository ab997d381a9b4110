/*
 * Builds one template per curse kind from its JSON file, copies it when the player first gains
 * that kind, and runs the kinds that act in a fight. CreateCurse and LocalisableTemplates both go
 * through GetTemplate, which fills the shared cache by way of Build. An acting kind registers a
 * method by name in Start; when the event comes, that method sends a record through QueueOnSelf,
 * which names Proc as the callback for sound and flash. Names passed this way have to match the
 * entries in the kind's method table.
 */
#include "relics/Curse.hpp"

#include <map>
#include <stdexcept>

#include "combat/EffectQueue.hpp"
#include "combat/PlayerManager.hpp"
#include "core/ContentReader.hpp"
#include "core/ObserverManager.hpp"
#include "core/Sound.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "relics/RelicTemplates.hpp"

namespace mb {

namespace {

// Templates by file. An engine reset takes the templates away; the next use builds them again.
std::map<std::string, engine::Ref<Curse>, std::less<>>& Cache() {
    static std::map<std::string, engine::Ref<Curse>, std::less<>> cache;
    return cache;
}

// The reference is taken before the move, because `kind` is empty once the object owns the
// component.
Curse& AddKind(engine::GameObject& object, Curse::Type type) {
    std::unique_ptr<Curse> kind = Curse::KindRegistry().Create(type);
    Curse& curse = *kind;
    object.AttachDetached(std::move(kind));
    return curse;
}

// The file of a kind must carry that kind: the gain finds it by the member name.
engine::Ref<Curse> Build(const engine::AssetFile& file, Curse::Type expected) {
    std::string error;
    const auto json = engine::ParseJson(file.ReadText(), &error);
    if (!json) throw engine::ContentError(file.filePath + ": not JSON (" + error + ")");
    ContentReader reader(*json, file.filePath);
    // `type` starts out as `expected`, so without this check a file that names no type could pass
    // the comparison below.
    if (reader.Take("type") == nullptr) reader.Fail("type", "is missing");
    Curse::Type type = expected;
    reader.ReadEnum("type", type, curseTypeNames);
    if (type != expected)
        reader.Fail("type", "is " + std::string(curseTypeNames.MemberName(type)) + " in the file of " +
                                std::string(curseTypeNames.MemberName(expected)));
    int X = 0;
    reader.Read("X", X);
    const RelicTemplates::IconLook look =
        RelicTemplates::ReadIcon(reader, "Curses", curseTypeNames.MemberName(type));
    // Runs after the last read, ReadIcon included, so that only members nobody asked for are
    // rejected.
    reader.RejectUnknownMembers();
    const RelicTemplates::Icon icon =
        RelicTemplates::CreateIcon(std::string(curseTypeNames.MemberName(type)), look);
    Curse& curse = AddKind(*icon.object, type);
    curse.type = type;
    curse.X = X;
    curse.xText = icon.xText;
    return engine::Ref<Curse>(&curse);
}

}  // namespace

std::vector<NamedTextTarget> Curse::LocalisableTemplates() {
    std::vector<NamedTextTarget> targets;
    for (const engine::AssetFile& file : engine::Resources::List(folder)) {
        const auto type = curseTypeNames.FromName(file.name);
        if (!type) throw engine::ContentError(file.filePath + ": no curse kind is named " + file.name);
        // Builds the template if it is not cached yet, so listing the targets also brings up
        // content errors in any curse file.
        engine::Ref<Curse> curse(&GetTemplate(*type));
        targets.push_back(
            NamedTextTarget{file.name, [curse](const std::string& title, const std::string& text) {
                                // The target may outlive its template, so the reference is checked
                                // at each write and a text for a lost template is dropped.
                                if (Curse* c = curse.get()) {
                                    c->name = title;
                                    c->description = text;
                                }
                            }});
    }
    return targets;
}

Curse& Curse::GetTemplate(Type type) {
    const std::string path = std::string(folder) + "/" + std::string(curseTypeNames.MemberName(type));
    const auto file = engine::Resources::Find(path, ".json");
    if (!file) throw engine::ContentError(path + ": the curse has no template");
    // Indexing creates an empty slot when there is none. If Build throws, the slot stays empty and
    // the next call tries again.
    engine::Ref<Curse>& cached = Cache()[file->filePath];
    if (!cached) cached = Build(*file, type);
    return *cached;
}

bool Curse::StacksOnRegain(Type type) {
    return type == Type::WEARY || type == Type::REALITY || type == Type::UNFORTUNATE || type == Type::PHANTOM;
}

engine::Ref<Curse> Curse::CreateCurse(Type type, engine::GameObject* parent, int givenX) {
    const Curse& original = GetTemplate(type);
    engine::GameObject* object = engine::Instantiate(original.gameObject(), parent);
    object->transform.localPosition = {0, 0, 0};
    Curse* curse = object->GetComponent<Curse>();
    if (givenX > 0) curse->X = givenX;
    return engine::Ref<Curse>(curse);
}

// Dead references count nothing. WEARY with X 3, STONED with X 4 and STINGY with X 0 give 3 + 1 +
// 1 = 5.
int Curse::CurseStacks(const std::vector<engine::Ref<Curse>>& curses) {
    int stacks = 0;
    for (const engine::Ref<Curse>& curse : curses)
        if (const Curse* c = curse.get()) stacks += c->Stacks();
    return stacks;
}

// WEARY at X 1 regained with 2 goes to 3. STONED stays as it is, since adding to its X would shift
// its turn count.
void Curse::Regain(int givenX) {
    if (StacksOnRegain(type)) X += givenX;
}

int Curse::Stacks() const {
    if (type == Type::STONED) return 1;
    return X != 0 ? X : 1;
}

// The sound plays even without a player; the flash needs one, and gets a null sprite when the icon
// has no Image.
void Curse::Proc() {
    Sound::Current().Play(Sound::PROC);
    if (PlayerManager* player = PlayerManager::instance.get()) {
        const auto* picture = GetComponent<engine::Image>();
        player->StartProcEffect(picture ? picture->sprite : nullptr, transform().position(), &gameObject());
    }
}

void Curse::OnZoomCursePressed() {
    if (PlayerManager* player = PlayerManager::instance.get())
        player->hoveredCurse = engine::Ref<Curse>(this);
}

// Polls X each frame, so code that changes the counter need not touch the label. A counter of 0
// shows as an empty label.
void Curse::Update() {
    if (engine::Text* label = xText.get()) {
        const std::string counter = std::to_string(X);
        if (label->text != counter) label->text = X == 0 ? std::string() : counter;
    }
}

void Curse::QueueOnSelf(const std::vector<std::shared_ptr<CardEffect>>& effects) {
    EffectQueue::Current().ResolveEffects(effects, nullptr, nullptr, false, this, PROC, false, false);
}

// Registers the game object with a method name, not a function pointer, so `methodName` has to be
// in the table that the kind's Methods returns.
void Curse::ListenTo(const std::string& key, const std::string& methodName) {
    ObserverManager::GetInstance().AddObserver(key, methodName, &gameObject());
}

// AddKind creates components from this table, so a new curse type needs its entry here before its
// template can be built.
Curse::Kinds& Curse::KindRegistry() {
    static Kinds kinds({
        Kinds::Of<Stingy>(Type::STINGY),
        Kinds::Of<Weary>(Type::WEARY),
        Kinds::Of<Necrotic>(Type::NECROTIC),
        Kinds::Of<Stoned>(Type::STONED),
        Kinds::Of<Reality>(Type::REALITY),
        Kinds::Of<Unfortunate>(Type::UNFORTUNATE),
        Kinds::Of<Phantom>(Type::PHANTOM),
        Kinds::Of<Fool>(Type::FOOL),
    });
    return kinds;
}

// The acting kinds start their own tables from this one, which keeps Proc and the zoom handlers
// callable by name on them.
const engine::MethodTable& Curse::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(Component::Methods())
                                                 .Add(PROC, &Curse::Proc)
                                                 .Add("OnZoomCursePressed", &Curse::OnZoomCursePressed)
                                                 .Add("OnPointerDown", &Curse::OnZoomCursePressed);
    return table;
}

namespace {

// The record carries its value as text, so the number is converted here.
std::shared_ptr<CardEffect> SelfEffect(CardEffect::EffectType effectType, int value) {
    auto effect = std::make_shared<CardEffect>();
    effect->targetType = CardEffect::TargetType::SELF;
    effect->effectType = effectType;
    effect->value = std::to_string(value);
    return effect;
}

std::shared_ptr<CardEffect> SelfStatus(BuffDebuffType status, int value) {
    auto effect = SelfEffect(CardEffect::EffectType::BUFFDEBUFF, value);
    effect->buffDebuffType = status;
    return effect;
}

}  // namespace

void Weary::Start() {
    ListenTo(ObserverManager::Key(ObserverManager::EventType::STARTOFCOMBAT), DECREASE_TOUGHNESS);
}

// X is read when the fight starts, not in Start, so stacks regained between fights count. X 2
// queues TOUGHNESS -2.
void Weary::DecreaseToughness() {
    QueueOnSelf({SelfStatus(BuffDebuffType::TOUGHNESS, -X)});
}

const engine::MethodTable& Weary::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Curse::Methods()).Add(DECREASE_TOUGHNESS, &Weary::DecreaseToughness);
    return table;
}

void Stoned::Start() {
    ListenTo(ObserverManager::Key(ObserverManager::EventType::STARTOFPLAYERTURN), START_OF_TURN);
}

// From X 0, four turns raise the counter to 4; the fifth sets it back to 0 and queues the damage.
void Stoned::StartOfTurn() {
    // A counter restored above 4 would otherwise never come round again.
    if (X >= 4) {
        X = 0;
        QueueOnSelf({SelfEffect(CardEffect::EffectType::DAMAGE, DAMAGE)});
    } else {
        ++X;
    }
}

const engine::MethodTable& Stoned::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Curse::Methods()).Add(START_OF_TURN, &Stoned::StartOfTurn);
    return table;
}

void Reality::Start() {
    ListenTo(ObserverManager::Key(ObserverManager::EventType::STARTOFCOMBAT), APPLY_FEEBLE);
}

// Like WEARY, reads X at the event, but lays it as a positive amount: X 3 queues FEEBLE 3.
void Reality::ApplyFeeble() {
    QueueOnSelf({SelfStatus(BuffDebuffType::FEEBLE, X)});
}

const engine::MethodTable& Reality::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable(Curse::Methods()).Add(APPLY_FEEBLE, &Reality::ApplyFeeble);
    return table;
}

}  // namespace mb
