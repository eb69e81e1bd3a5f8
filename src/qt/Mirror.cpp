/*
 * Loads the data directory's pictures once each, including their "@2x" copies, and remembers
 * failures as null pixmaps. Mirror keeps one binding per widget update: the element, the revision
 * last seen and a flag. flush runs each update whose element's revision moved or which was
 * invalidated. Every input forwards to an app entry point, then flushes and calls the after-input
 * hook.
 */
#include "qt/Mirror.h"
#include "app/EntryPoints.h"

#include <QImageReader>

#include "core/Game.h"

namespace qtui {

QPixmap PictureCache::get(const std::string& relative)
{
    // An empty path gives a null pixmap and adds no cache entry.
    if (relative.empty())
        return {};
    const auto found = loaded_.find(relative);
    if (found != loaded_.end())
        return found->second;
    QPixmap pixmap = load(relative);
    // A failed load is stored as well, so an unreadable file is not read again.
    loaded_.emplace(relative, pixmap);
    return pixmap;
}

QPixmap PictureCache::sharp(const std::string& relative)
{
    const std::size_t folder = relative.find_last_of("\\/");
    const std::size_t dot = relative.rfind('.');
    if (relative.empty() || dot == std::string::npos ||
        (folder != std::string::npos && dot < folder))
        return {};
    const std::string name = relative.substr(0, dot) + "@2x" + relative.substr(dot);
    const auto found = loaded_.find(name);
    if (found != loaded_.end())
        return found->second;
    QPixmap sharp = load(name);
    const QPixmap normal = get(relative);
    // A 64-pixel-wide sharp copy of a 32-pixel picture gets ratio 2 and draws at 32 logical
    // pixels. A sharp copy without more pixels is stored as null.
    if (!sharp.isNull() && !normal.isNull() && sharp.width() > normal.width())
        sharp.setDevicePixelRatio(static_cast<qreal>(sharp.width()) / normal.width());
    else
        sharp = QPixmap();
    loaded_.emplace(name, sharp);
    return sharp;
}

QPixmap PictureCache::load(const std::string& relative)
{
    QImageReader reader(QString::fromStdString(game_.path(relative).string()));
    // An icon file may hold several sizes; the largest looks best.
    QImage best;
    // A reader that reports no image count still gets one read.
    const int count = qMax(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (!image.isNull() && image.width() > best.width())
            best = image;
    }
    return QPixmap::fromImage(best);
}

Mirror::Mirror(core::Game& game) : game_(game), pictures_(game) {}

state::GameState& Mirror::state() { return game_.state(); }

void Mirror::bind(const state::Element& element, std::function<void()> update)
{
    // A new binding starts as not current, so its update runs at the next flush whatever the
    // revision is.
    bindings_.push_back(Binding{&element, 0, false, std::move(update)});
}

void Mirror::invalidate(const state::Element& element)
{
    for (Binding& binding : bindings_)
        if (binding.element == &element)
            binding.current = false;
}

void Mirror::flush()
{
    // A flush started from inside an update only asks for another pass, and the outer loop repeats
    // until a pass ends without such a request.
    if (flushing_) {
        again_ = true;
        return;
    }
    flushing_ = true;
    do {
        again_ = false;
        for (Binding& binding : bindings_) {
            const std::uint32_t revision = binding.element->revision();
            if (binding.current && binding.seen == revision)
                continue;
            binding.seen = revision;
            // The flag is set before the update, so an invalidate raised inside the update makes
            // the binding run again.
            binding.current = true;
            binding.update();
        }
    } while (again_);
    flushing_ = false;
}

void Mirror::click(std::string_view element)
{
    app::clickElement(game_, element);
    afterInput();
}

void Mirror::click(const state::Element& element) { click(element.name()); }

void Mirror::rightClick(const state::Element& element)
{
    app::rightClickElement(game_, element.name());
    afterInput();
}

void Mirror::change(const state::Element& element, const std::string& value)
{
    app::changeElement(game_, element.name(), value);
    afterInput();
}

void Mirror::doubleClick(std::string_view element)
{
    app::doubleClickElement(game_, element);
    afterInput();
}

bool Mirror::hover(std::string_view element)
{
    // Most elements ignore the mouse passing over them; only an answer needs the widgets updated.
    if (!app::hoverElement(game_, element))
        return false;
    afterInput();
    return true;
}

bool Mirror::key(std::string_view key)
{
    const bool handled = app::pressKey(game_, key);
    afterInput();
    return handled;
}

void Mirror::run(const char* entry, const std::function<void()>& action)
{
    game_.run(entry, action);
    afterInput();
}

void Mirror::afterInput()
{
    // The hook runs after the widgets are up to date.
    flush();
    if (afterInput_)
        afterInput_();
}

QString multiLine(const std::string& text)
{
    QString out = QString::fromStdString(text);
    // The two-character form is replaced first, and "\r\n" before a lone "\r", so a carriage
    // return followed by a line feed gives one break, not two.
    out.replace(QLatin1String("\\r"), QLatin1String("\n"));
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

}  // namespace qtui
