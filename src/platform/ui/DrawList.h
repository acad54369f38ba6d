#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/TextBlock.h"

namespace Engine::UI {

enum class BlendMode : std::uint8_t { Alpha, Additive };
enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

class DrawList;

// One thing to draw, in canvas units: a rectangle of the element's own space, mapped to the
// canvas by `transform`, filled with a colour, a sprite or a text; or a group of commands.
struct DrawCommand {
    enum class Kind : std::uint8_t { Rect, Sprite, Text, Group };
    Kind kind = Kind::Rect;
    BlendMode blend = BlendMode::Alpha;
    Affine2D transform;
    Rect rect;
    Color color;  // straight alpha, group alpha already applied

    float cornerRadius = 0;  // Rect: rounded corners, in canvas units

    std::string sprite;  // Sprite: by name in the sprite library
    ImageType imageType = ImageType::Simple;
    float borderScale = 1;  // Sliced: canvas units per sprite pixel of the borders
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;  // Filled: 0..1, radial fills run clockwise from the top
    bool preserveAspect = false;

    std::shared_ptr<const TextBlock> text;  // Text: a text keeps its block until it changes
    // Group: commands of their own (in canvas units, as the list's) drawn in this one's place. A
    // graphic of thousands of parts keeps them while none changes, and makes a new group when
    // one does, so comparing two frames compares one pointer, not thousands of commands.
    std::shared_ptr<const DrawList> group;

    bool operator==(const DrawCommand&) const = default;
};

// The commands of one frame, back to front.
class DrawList {
public:
    void Clear() { commands_.clear(); }
    DrawCommand& Add(DrawCommand::Kind kind) {
        commands_.emplace_back();
        commands_.back().kind = kind;
        return commands_.back();
    }
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    std::size_t Size() const { return commands_.size(); }
    bool operator==(const DrawList&) const = default;

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace Engine::UI
