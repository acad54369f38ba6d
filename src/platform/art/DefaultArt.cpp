/*
 * Fills a sprite library with recipes instead of pictures: each registration pairs a name with a
 * function that draws the sprite when it is first wanted. The names are what drawing code looks
 * sprites up by, so renaming one means changing its users too. Bricks, icons and symbols are
 * registered from their lists, the other sprites one by one.
 */
#include "platform/art/DefaultArt.h"

#include "platform/art/BrickArt.h"
#include "platform/art/EffectArt.h"
#include "platform/art/IconArt.h"
#include "platform/art/InterfaceArt.h"
#include "platform/art/SymbolArt.h"

namespace Engine::Art {

// Has to match the names RegisterDefaultArt makes with the prefix "Brick_": index 3 gives
// "Brick_3". The index is not checked against the palette's size.
std::string BrickSpriteName(int colorIndex) {
    return "Brick_" + std::to_string(colorIndex);
}

void RegisterBrickSet(SpriteLibrary& library, const std::string& prefix,
                      std::span<const Color> colours) {
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // A copy for the drawing function to keep, since it may run long after the caller's span
        // is gone.
        const Color color = colours[i];
        library.Register(prefix + std::to_string(i), [color] { return MakeBrick(color); });
    }
}

void RegisterDefaultArt(SpriteLibrary& library) {
    RegisterBrickSet(library, "Brick_", BrickPalette());
    library.Register("Brick", [] { return MakeBrick(Color{0.93f, 0.93f, 0.93f, 1}); });
    library.Register("Brick_Ghost", [] { return MakeGhostBrick(); });
    library.Register("Cell_Empty", [] { return MakeEmptyCell(); });
    library.Register("Cell_Highlight", [] { return MakeCellHighlight(); });
    library.Register("Hand_Point", [] { return MakePointingHand(); });
    library.Register("Coin", [] { return MakeCoin(); });
    for (const std::string& icon : IconNames()) {
        // The name is captured by value, so drawing later does not depend on the loop variable.
        library.Register("Icon_" + icon, [icon] { return MakeIcon(icon); });
    }
    for (const Symbol symbol : kSymbols) {
        library.Register(SymbolSpriteName(symbol), [symbol] { return MakeSymbol(symbol); });
    }
    library.Register("Effect_LineFlash", [] { return MakeLineFlash(); });
    library.Register("Effect_Glow", [] { return MakeGlow(); });
    library.Register("Particle_Soft", [] { return MakeSoftParticle(); });
    library.Register("Particle_Sparkle", [] { return MakeSparkle(); });
    library.Register("Particle_Shard", [] { return MakeShard(); });
    // Uses the shared radius constant, so code that slices the sprite by that constant cuts where
    // the corners end.
    library.Register(kRoundedSprite, [] { return MakeRounded(64, kRoundedSpriteRadius); });
    library.Register("UI_Panel", [] { return MakePanel(); });
    library.Register("UI_Button", [] { return MakeButton(); });
    library.Register("UI_RoundButton", [] { return MakeRoundButton(); });
    library.Register("UI_Field", [] { return MakeField(); });
    library.Register("UI_Board", [] { return MakeBoard(); });
    library.Register("UI_Shadow", [] { return MakeSoftShadow(); });
    library.Register("UI_Glow", [] { return MakeSoftGlow(); });
    library.Register("UI_Ring", [] { return MakeRing(); });
    library.Register("UI_Knob", [] { return MakeKnob(); });
    library.Register("Background_Default", [] {
        return MakeBackground(Color::FromRgba(0x3B4FA0FF), Color::FromRgba(0x1E2150FF));
    });
}

}  // namespace Engine::Art
