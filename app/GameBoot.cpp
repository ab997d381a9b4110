// Placeholder translation unit until the game's own start-up lands.
namespace mb {
void RegisterGameScenes() {}
}  // namespace mb
