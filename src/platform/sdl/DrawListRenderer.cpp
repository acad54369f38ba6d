/*
 * Paints a frame's draw list through a painter, in list order, so later commands cover earlier
 * ones. Render either repaints the whole list or, with a painter that keeps its pixels, follows
 * the static layer's plan, which may restore a kept layer and paint just the commands after it.
 * Draw sends a command to the routine for its kind and calls itself for the parts of a group.
 * Rectangles stay in canvas units with y up, and the matrix handed on with them leads to pixels.
 * The noted texts go along with the pixels, so a restored layer brings its own texts back.
 */
#include "platform/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/art/DefaultArt.h"
#include "platform/sdl/SdlFontArt.h"

namespace Engine::Sdl {
namespace {

// The largest rectangle of the sprite's shape centred in `rect`.
Rect FitAspect(const Rect& rect, int width, int height) {
    // Without a positive size on both sides there is no shape to keep, and the divisions below
    // could be by zero.
    if (width <= 0 || height <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // A 200 x 100 sprite has aspect 2. In a 100 x 100 rectangle it keeps the full width, becomes
    // 50 high and sits 25 above the lower edge.
    if (rect.width / rect.height > aspect) {
        const float w = rect.height * aspect;
        return {rect.x + (rect.width - w) * 0.5f, rect.y, w, rect.height};
    }
    const float h = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - h) * 0.5f, rect.width, h};
}

// Canvas units (y up) to the screen's pixels (y down).
UI::Affine2D CanvasToPixels(const UI::CanvasViewport& viewport) {
    // With 2 pixels per unit and a canvas 100 high, y = 0 lands on pixel row 200 and y = 100 on
    // row 0.
    const float k = viewport.PixelsPerUnit();
    return {k, 0, 0, -k, 0, viewport.CanvasHeight() * k};
}

// Pixels per unit as the square root of the area scale. The determinant is negative under the y
// flip, hence the absolute value; a stretch of 2 by 8 counts as 4.
float PixelScale(const UI::Affine2D& toPixels) {
    return std::sqrt(std::abs(toPixels.Determinant()));
}

Rect Whole(const Art::Bitmap& image) {
    return {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
}

}  // namespace

// The text painter is built from the font cache and the sprites, so both must stay declared before
// it in the class: members are initialised in that order, whatever this list says.
DrawListRenderer::DrawListRenderer(UI::IPainter& painter, Art::SpriteLibrary& sprites)
    : painter_(painter), sprites_(sprites), text_(fonts_, sprites_) {
    // The inline digits come from the font; a game that brings its own keeps them.
    if (!sprites.Has("Digit_0"))
        RegisterFontArt(sprites);
}

void DrawListRenderer::Render(const UI::DrawList& list, const UI::CanvasViewport& viewport) {
    const UI::Affine2D canvasToPixels = CanvasToPixels(viewport);
    const auto& commands = list.Commands();
    if (!painter_.KeepsPixels()) {
        painter_.Clear(clearColor_);
        drawnTexts_.clear();
        for (const UI::DrawCommand& command : commands)
            Draw(command, canvasToPixels);
    } else {
        const UI::StaticLayer::Plan plan = layer_.Begin(list, viewport, clearColor_);
        if (plan.unchanged) {
            painter_.EndFrame();  // the pixels stay, and so do the texts on them
            return;
        }
        // Taken before any drawing, so that the comparison at the end covers the lookups of this
        // frame alone.
        const std::size_t misses = sprites_.Misses();
        // The texts of the kept layer are on the screen as much as those painted over it.
        if (plan.restore) {
            painter_.RestoreLayer();
            drawnTexts_ = layerTexts_;
        } else {
            painter_.Clear(clearColor_);
            drawnTexts_.clear();
        }
        for (std::size_t i = plan.from; i < commands.size(); ++i) {
            // Checked before command i is drawn, so the layer holds what comes before it: with
            // keepAt 5 of 8 commands, 0 to 4 are in the layer and 5 to 7 are painted over it.
            if (plan.keepAt == i)
                KeepLayer();
            Draw(commands[i], canvasToPixels);
        }
        // The loop ends before i reaches the size, so a layer made of the whole list has to be
        // kept here.
        if (plan.keepAt == commands.size())
            KeepLayer();
        layer_.End(list, sprites_.Misses() == misses);
    }
    painter_.EndFrame();
    fonts_.EndFrame();
}

void DrawListRenderer::KeepLayer() {
    painter_.KeepLayer();
    layerTexts_ = drawnTexts_;
}

// Joins the runs of a block into one string. A size of zero or less records nothing.
void DrawListRenderer::NoteText(const UI::TextBlock& block, float pixelSize) {
    if (pixelSize <= 0)
        return;
    DrawnText& drawn = drawnTexts_.emplace_back();
    drawn.pixelSize = pixelSize;
    for (const UI::TextRun& run : block.runs)
        drawn.text += run.text;
}

void DrawListRenderer::Draw(const UI::DrawCommand& command, const UI::Affine2D& canvasToPixels) {
    // For a group this drops all its parts at once, whatever their own alpha.
    if (command.color.a <= 0)
        return;
    const UI::Affine2D toPixels = canvasToPixels * command.transform;
    switch (command.kind) {
        case UI::DrawCommand::Kind::Rect:
            DrawRect(command, toPixels);
            break;
        case UI::DrawCommand::Kind::Sprite:
            DrawSprite(command, toPixels);
            break;
        case UI::DrawCommand::Kind::Text:
            if (command.text)
                NoteText(*command.text, text_.Draw(painter_, command, toPixels));
            break;
        case UI::DrawCommand::Kind::Group:
            if (command.group) {
                // Parts get the canvas matrix, not the group's toPixels, so a part's transform
                // must itself lead to canvas units; the group's own is not applied.
                for (const UI::DrawCommand& part : command.group->Commands())
                    Draw(part, canvasToPixels);
            }
            break;
    }
}

// Rounded corners are the shared rounded sprite drawn sliced, its borders scaled by the wanted
// radius over the sprite's own: half that radius gives a scale of 0.5. Without that sprite the
// corners come out square.
void DrawListRenderer::DrawRect(const UI::DrawCommand& command, const UI::Affine2D& toPixels) {
    const UI::SpriteImages::Levels* rounded =
        command.cornerRadius > 0 ? sprites_.Find(Art::kRoundedSprite) : nullptr;
    if (!rounded) {
        painter_.Solid(command.rect, toPixels, command.color, command.blend);
        return;
    }
    DrawSliced(*rounded, command.rect,
               command.cornerRadius / static_cast<float>(Art::kRoundedSpriteRadius), toPixels,
               command.color, command.blend);
}

void DrawListRenderer::DrawSprite(const UI::DrawCommand& command, const UI::Affine2D& toPixels) {
    const UI::SpriteImages::Levels* sprite = sprites_.Find(command.sprite);
    if (!sprite) {
        painter_.Solid(command.rect, toPixels, command.color,
                       command.blend);  // a missing sprite shows as its colour
        return;
    }
    // A sliced command whose sprite has no borders goes on below and is stretched as a plain
    // image.
    if (command.imageType == UI::ImageType::Sliced && sprite->border.Any()) {
        DrawSliced(*sprite, command.rect, command.borderScale, toPixels, command.color,
                   command.blend);
        return;
    }
    const Rect rect = command.preserveAspect
                          ? FitAspect(command.rect, sprite->width, sprite->height)
                          : command.rect;
    const float scale = PixelScale(toPixels);
    // The level is picked by the size on screen, so the source rectangles below must be measured
    // on that level's bitmap, not on the sprite's full size.
    const int level = sprite->LevelFor(rect.width * scale, rect.height * scale);
    const UI::PaintImage image = sprite->Level(level);
    const float w = static_cast<float>(image.bitmap->width),
                h = static_cast<float>(image.bitmap->height);
    if (command.imageType != UI::ImageType::Filled || command.fillAmount >= 1) {
        painter_.Image(image, Whole(*image.bitmap), rect, toPixels, command.color, command.blend);
        return;
    }
    const float amount = std::clamp(command.fillAmount, 0.0f, 1.0f);
    switch (command.fillMethod) {
        case UI::FillMethod::Horizontal:
            // Source and target are cut by the same share, so the image is uncovered rather than
            // squeezed: at 0.25, 20 columns of an 80 wide image fill 50 units of a 200 wide
            // rectangle.
            painter_.Image(image, {0, 0, w * amount, h},
                           {rect.x, rect.y, rect.width * amount, rect.height}, toPixels,
                           command.color, command.blend);
            break;
        case UI::FillMethod::Vertical:
            // Fills from the bottom up. Image rows count downwards, so at 0.25 a 40 high image
            // gives its rows 30 to 40 to the lowest quarter of the rectangle.
            painter_.Image(image, {0, h * (1 - amount), w, h * amount},
                           {rect.x, rect.y, rect.width, rect.height * amount}, toPixels,
                           command.color, command.blend);
            break;
        case UI::FillMethod::Radial360:
            DrawRadial(image, rect, amount, toPixels, command.color, command.blend);
            break;
    }
}

void DrawListRenderer::DrawSliced(const UI::SpriteImages::Levels& sprite, const Rect& rect,
                                  float borderScale, const UI::Affine2D& toPixels, Color color,
                                  UI::BlendMode blend) {
    const Art::SpriteBorder& b = sprite.border;
    const float w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
    // Borders in canvas units, shrunk together when the rectangle is too small for them.
    float left = static_cast<float>(b.left) * borderScale,
          right = static_cast<float>(b.right) * borderScale;
    float bottom = static_cast<float>(b.bottom) * borderScale,
          top = static_cast<float>(b.top) * borderScale;
    // Borders of 30 and 10 in a width of 20 become 15 and 5, leaving no middle. The second test
    // keeps a sum of zero out of the division.
    if (left + right > rect.width && left + right > 0) {
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top,
                         rect.y + rect.height};  // upwards
    const float us[4] = {0, static_cast<float>(b.left), w - static_cast<float>(b.right), w};
    const float vs[4] = {h, h - static_cast<float>(b.bottom), static_cast<float>(b.top),
                         0};  // image rows, downwards
    // The cuts in us and vs are measured on the sprite's full width and height, so a smaller level
    // would not fit them.
    const UI::PaintImage image = sprite.Level(0);
    // Row 0 is the bottom one. ys grows upwards while vs falls, so vs[row + 1] is the upper edge
    // of the source piece. Corners keep their border size, edges stretch one way and the middle
    // both ways.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect target{xs[column], ys[row], xs[column + 1] - xs[column],
                              ys[row + 1] - ys[row]};
            const Rect source{us[column], vs[row + 1], us[column + 1] - us[column],
                              vs[row] - vs[row + 1]};
            painter_.Image(image, source, target, toPixels, color, blend);
        }
    }
}

void DrawListRenderer::DrawRadial(const UI::PaintImage& image, const Rect& rect, float amount,
                                  const UI::Affine2D& toPixels, Color color, UI::BlendMode blend) {
    // A fan from the centre, clockwise from the top, following the rectangle's edge.
    const Vec2 center{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    const Vec2 half{rect.width * 0.5f, rect.height * 0.5f};
    // A quarter fill takes 24 segments of 3.75 degrees. An amount of 0 still makes two, with all
    // edge points at the top, so the fan has no area.
    const int segments = std::max(2, static_cast<int>(std::ceil(96 * amount)));
    // Both lists restart with the centre and grow together, since a point and its image position
    // share an index.
    points_.assign(1, center);
    uvs_.assign(1, {0.5f, 0.5f});
    for (int i = 0; i <= segments; ++i) {
        const float angle = amount * 2 * std::numbers::pi_v<float> * static_cast<float>(i) /
                            static_cast<float>(segments);
        // Sine for x and cosine for y put angle 0 at the top (0, 1) and a quarter turn at the
        // right (1, 0).
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component moves the point from the circle to the square: at 45
        // degrees 0.707 becomes 1, the corner. That component is never below about 0.707, so the
        // division holds.
        const float reach = 1.0f / std::max(std::abs(direction.x), std::abs(direction.y));
        const Vec2 unit{direction.x * reach, direction.y * reach};  // on the square's edge
        points_.push_back({center.x + unit.x * half.x, center.y + unit.y * half.y});
        // v runs down the image, hence the minus: the top point (0, 1) reads from (0.5, 0).
        uvs_.push_back({0.5f + unit.x * 0.5f, 0.5f - unit.y * 0.5f});
    }
    painter_.Fan(&image, points_, uvs_, toPixels, color, blend);
}

}  // namespace Engine::Sdl
