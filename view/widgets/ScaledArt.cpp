#include "ScaledArt.h"

#include "Pictures.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <future>
#include <list>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr qreal MinimumScale = 0.5;
constexpr qreal MaximumScale = 4;
// A window between two screens, or a zoom in steps, asks for a few ratios
// in turn; older ones are dropped, so that a resize does not pile them up.
constexpr size_t KeptRatios = 4;

// Where a cell's corner lies within its first device pixel, in millionths
// of a pixel from -500000 up to 499999: the key of its picture.
int CornerOffset(int logical, qreal ratio)
{
    const qreal device = logical * ratio;
    const qint64 offset = qRound64((device - qRound(device)) * 1e6);
    return int(std::clamp<qint64>(offset, -500000, 499999));
}

struct RatioArt {
    qreal scale = 0;
    std::map<QString, QPixmap> pictures;
    std::map<std::tuple<int, int, int>, QImage> cells;  // value, corner offset x, y
};

std::list<RatioArt>& Cache()
{
    static std::list<RatioArt> cache;
    static const bool cleared = [] {
        // The pixmaps go while the application still stands.
        qAddPostRoutine(ClearScaledArt);
        return true;
    }();
    Q_UNUSED(cleared);
    return cache;
}

// The art of a scale, most recently used first.
RatioArt& ArtOf(qreal scale)
{
    std::list<RatioArt>& cache = Cache();
    const auto found = std::find_if(cache.begin(), cache.end(), [scale](const RatioArt& a) { return a.scale == scale; });
    if (found != cache.end()) {
        cache.splice(cache.begin(), cache, found);
    } else {
        cache.push_front(RatioArt{scale, {}, {}});
        if (cache.size() > KeptRatios)
            cache.pop_back();
    }
    return cache.front();
}

bool Shipped(qreal scale)
{
    return std::find(Pictures::Scales.begin(), Pictures::Scales.end(), scale) != Pictures::Scales.end();
}

QImage DrawnOrShipped(const QString& name, qreal scale)
{
    // ":/images/cell1.png" is "images/cell1.png" of the description.
    if (!name.startsWith(QLatin1String(":/")))
        return {};
    if (Shipped(scale)) {
        QImage shipped(ScaledArtName(name, scale));
        if (!shipped.isNull())
            return shipped;
    }
    return Pictures::Draw(name.mid(2), scale);
}

using NamedImages = std::vector<std::pair<QString, QImage>>;

struct Preparation {
    struct Part {
        QStringList names;
        std::future<NamedImages> pictures;
    };
    qreal scale = 0;
    std::vector<Part> parts;  // each until it is taken
};

Preparation& Prepared()
{
    static Preparation prepared;
    return prepared;
}

// The prepared pictures for the scale that hold the name, if any, into
// its art: only the part that holds it is waited for.
void TakePrepared(qreal scale, const QString& name, RatioArt& art)
{
    Preparation& prepared = Prepared();
    if (prepared.scale != scale)
        return;
    const auto part = std::find_if(prepared.parts.begin(), prepared.parts.end(),
                                   [&name](const Preparation::Part& p) { return p.names.contains(name); });
    if (part == prepared.parts.end())
        return;
    for (auto& [named, image] : part->pictures.get()) {
        QPixmap& picture = art.pictures[named];
        if (!picture.isNull())
            continue;
        picture = QPixmap::fromImage(std::move(image));
        picture.setDevicePixelRatio(scale);
    }
    prepared.parts.erase(part);
}

// Reads or draws the pictures on a thread of its own.
Preparation::Part ReadMeanwhile(const QStringList& names, qreal scale)
{
    return {names, std::async(std::launch::async, [names, scale] {
                NamedImages pictures;
                for (const QString& name : names)
                    pictures.emplace_back(name, DrawnOrShipped(name, scale));
                return pictures;
            })};
}

} // namespace

qreal ArtScale(qreal devicePixelRatio)
{
    if (!(devicePixelRatio > 0) || !std::isfinite(devicePixelRatio))
        return 1;
    return std::clamp(devicePixelRatio, MinimumScale, MaximumScale);
}

qreal ClipScale(qreal devicePixelRatio)
{
    // A hair of rounding in the ratio must not pick the next larger clip.
    const qreal ratio = ArtScale(devicePixelRatio);
    for (qreal scale : Pictures::Scales)
        if (ratio <= scale + 0.01)
            return scale;
    return Pictures::Scales.back();
}

QString ScaledArtName(const QString& name, qreal scale)
{
    return Pictures::ScaledName(name, scale);
}

QPixmap LoadScaledArt(const QString& name, qreal devicePixelRatio)
{
    const qreal scale = ArtScale(devicePixelRatio);
    RatioArt& art = ArtOf(scale);
    auto found = art.pictures.find(name);
    if (found == art.pictures.end()) {
        TakePrepared(scale, name, art);
        found = art.pictures.find(name);
    }
    if (found != art.pictures.end())
        return found->second;
    QPixmap picture = QPixmap::fromImage(DrawnOrShipped(name, scale));
    picture.setDevicePixelRatio(scale);
    art.pictures[name] = picture;
    return picture;
}

QImage LoadCellArt(int value, qreal devicePixelRatio, QPoint at)
{
    if (value < 0 || value > 5)
        return {};
    const qreal scale = ArtScale(devicePixelRatio);
    const int dx = CornerOffset(at.x(), scale), dy = CornerOffset(at.y(), scale);
    RatioArt& art = ArtOf(scale);
    QImage& cell = art.cells[{value, dx, dy}];
    if (cell.isNull()) {
        // A cell that starts on a device pixel is the picture of its name.
        const QString name = QStringLiteral(":/images/cell%1.png").arg(value);
        cell = dx == 0 && dy == 0 ? LoadScaledArt(name, scale).toImage()
                                  : Pictures::Cell(value, scale, QPointF(dx / 1e6, dy / 1e6));
        cell.setDevicePixelRatio(scale);
    }
    return cell;
}

void PrepareScaledArt(qreal devicePixelRatio)
{
    Preparation& prepared = Prepared();
    if (!prepared.parts.empty())
        return;
    // Made here, on the screen's thread, where it must go at the end.
    Cache();
    prepared.scale = ArtScale(devicePixelRatio);
    // The board picture takes as long as all others together: it has a
    // worker of its own.
    const QString board = QStringLiteral(":/images/board.png");
    QStringList others;
    for (const QString& name : Pictures::Names())
        if (QStringLiteral(":/") + name != board)
            others << QStringLiteral(":/") + name;
    prepared.parts.push_back(ReadMeanwhile({board}, prepared.scale));
    prepared.parts.push_back(ReadMeanwhile(others, prepared.scale));
}

void ClearScaledArt()
{
    // A preparation in flight is waited for and dropped.
    Prepared().parts.clear();
    Cache().clear();
}
