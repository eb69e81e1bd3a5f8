// Opaque 24-bit bitmaps (.bmp): trailers, factory panel and notice pictures.
#include "AssetWriter.h"
#include "Buildings.h"
#include "Draw.h"
#include "Families.h"
#include "Vehicles.h"

namespace {

using draw::outlined;
using draw::polygon;

// A framed tile of the given size on which fn draws.
template <class Fn>
QImage tile(int width, int height, Fn&& fn)
{
    // The canvas and its tile background are ready before the painter opens, so fn always draws on
    // top of the background, in the tile's pixel coordinates.
    QImage img = draw::canvas(width, height);
    draw::tileBackground(img);
    draw::Painter p(&img);
    fn(p);
    return img;
}

QImage trailerPicture(vehicles::Body body)
{
    // The bay line is drawn before the trailer, so the trailer covers it wherever they overlap.
    return tile(32, 32, [&](QPainter& p) {
        // parking bay marking under the trailer
        p.setPen(QPen(pal::white, 1.2));
        p.drawLine(QPointF(2, 30.2), QPointF(30, 30.2));
        vehicles::trailer(p, QRectF(0, 0, 32, 32), body);
    });
}

QImage arrowPicture()
{
    return tile(50, 25, [](QPainter& p) {
        // The shaft runs from x 3 to 30 between y 8 and 17. The head widens to y 2.5 and 22.5,
        // with its tip at (47, 12.5), the vertical middle of the 25 px tile. The white line at y
        // 10 is a highlight along the shaft.
        const QPolygonF arrow =
            polygon({{3, 8}, {30, 8}, {30, 2.5}, {47, 12.5}, {30, 22.5}, {30, 17}, {3, 17}});
        p.setPen(QPen(pal::darkBlue, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(
            draw::verticalGradient(QRectF(0, 2, 50, 21), pal::water.lighter(130), pal::blue));
        p.drawPolygon(arrow);
        p.setPen(QPen(QColor(255, 255, 255, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 10), QPointF(29, 10));
    });
}

QImage waterByTanker()
{
    return tile(32, 32, [](QPainter& p) {
        // The tanker fills the lower two thirds, and the drop sits above it at the top left.
        vehicles::truck(p, QRectF(1, 10, 30, 20), vehicles::Body::Tank);
        draw::drop(p, QRectF(4, 2, 8, 11), pal::water);
    });
}

QImage waterByPipeline()
{
    return tile(32, 32, [](QPainter& p) {
        p.setPen(QPen(pal::ink, 1.0));
        p.setBrush(draw::verticalGradient(QRectF(1, 14, 24, 8), pal::lightSteel, pal::darkSteel));
        // The flange, drawn after the pipe from x 22 to 26, covers the pipe's right end. The drop
        // hangs below that end.
        p.drawRect(QRectF(1, 14, 23, 8));  // pipe
        outlined(p, pal::steel);
        p.drawRect(QRectF(22, 12.5, 4, 11));  // flange
        p.drawRect(QRectF(9, 9, 4, 5));       // valve stem
        outlined(p, pal::red, 1.0);
        p.drawRoundedRect(QRectF(5, 6.5, 12, 3), 1.5, 1.5);  // valve wheel
        draw::drop(p, QRectF(24, 21, 6, 9), pal::water, 0.8);
    });
}

QImage gridElectricity()
{
    return tile(32, 32, [](QPainter& p) {
        // The pylon's box is shifted 3 px left, partly outside the tile, leaving room for the bolt
        // on the right.
        draw::pylon(p, QRectF(-3, 0, 32, 32));
        draw::bolt(p, QRectF(16, 9, 14, 21), pal::yellow);
    });
}

QImage noElectricity()
{
    return tile(32, 32, [](QPainter& p) {
        // The grey bolt is drawn first and the red cross over it.
        draw::bolt(p, QRectF(7, 3, 18, 26), pal::lightSteel, 1.0);
        draw::cross(p, QRectF(6, 6, 20, 20), pal::red, 3.0);
    });
}

QImage powerStation()
{
    return tile(32, 32, [](QPainter& p) {
        // The smoke comes before the cooling tower, so the tower covers the puffs' lower parts.
        // The tower's box starts at x −2, slightly past the left edge.
        draw::puffs(p, {{8, 5}, {12, 3.5}, {15.5, 3}}, 3.0, pal::white);
        draw::coolingTower(p, QRectF(-2, 4, 22, 26));
        outlined(p, pal::brick);
        p.drawRect(QRectF(16, 15, 14, 14));
        draw::bolt(p, QRectF(18.5, 16.5, 9, 11), pal::yellow, 0.8);
        p.setPen(QPen(pal::darkGrass, 1.2));
        p.drawLine(QPointF(1, 29.5), QPointF(31, 29.5));
    });
}

QImage dumpPicture()
{
    return tile(32, 32, [](QPainter& p) {
        // slag heap with the recycling sign above it
        outlined(p, pal::rock, 0.9, pal::darkRock);
        // Two quadratic curves form the heap's top, and closeSubpath joins the ends along y 30.5
        // to make its base.
        QPainterPath heap;
        heap.moveTo(2, 30.5);
        heap.quadTo(9, 23.5, 16, 24.5);
        heap.quadTo(24, 23.5, 30, 30.5);
        heap.closeSubpath();
        p.drawPath(heap);
        draw::recycleArrows(p, QPointF(16, 14.5), 12, 3.2, pal::green);
    });
}

QImage ecoCertificate()
{
    return tile(32, 32, [](QPainter& p) {
        draw::sheet(p, QRectF(5, 2.5, 20, 26));
        draw::leafShape(p, QPointF(11, 28), 17, -58, pal::leaf);
        draw::leafShape(p, QPointF(12, 28), 11, -12, pal::green);
    });
}

QImage technicalCertificate()
{
    return tile(32, 32, [](QPainter& p) {
        draw::sheet(p, QRectF(5, 2.5, 20, 26));
        draw::text(p, QRectF(6, 3.5, 14, 7), QStringLiteral("STK"), 6, true, pal::darkBlue);
        draw::roundSign(p, QRectF(13, 14, 16, 16), pal::blue, pal::darkBlue, 1.2);
        draw::tick(p, QRectF(16.5, 17.5, 9, 9), pal::white, 2.2);
    });
}

QImage warningSign()
{
    return tile(16, 16, [](QPainter& p) {
        draw::triangleSign(p, QRectF(0.5, 0.8, 15, 14.2), pal::paleYellow, pal::red);
    });
}

QImage robbery()
{
    return tile(32, 32, [](QPainter& p) {
        const QColor skin(0xe8, 0xb8, 0x92);
        // shoulders
        outlined(p, pal::ink, 0.8);
        p.drawRoundedRect(QRectF(4, 25, 24, 10), 5, 5);
        // head
        outlined(p, skin, 1.0);
        p.drawEllipse(QRectF(8, 6, 16, 20));
        // knitted cap
        outlined(p, pal::darkArmour.darker(150), 1.0);
        QPainterPath cap;
        cap.moveTo(7.5, 13);
        cap.cubicTo(7.5, 2, 24.5, 2, 24.5, 13);
        cap.closeSubpath();
        p.drawPath(cap);
        p.setPen(QPen(pal::darkSteel, 0.8));
        for (qreal x : {11.0, 14.0, 17.0, 20.0})
            p.drawLine(QPointF(x + 0.5, 6.5), QPointF(x, 12.5));
        // eye mask with holes
        outlined(p, pal::ink, 0);
        p.drawRoundedRect(QRectF(6.5, 13, 19, 5.5), 2.5, 2.5);
        p.setBrush(pal::white);
        p.drawEllipse(QPointF(12.5, 15.7), 2.0, 1.5);
        p.drawEllipse(QPointF(19.5, 15.7), 2.0, 1.5);
        p.setBrush(pal::ink);
        p.drawEllipse(QPointF(13.0, 15.8), 0.8, 0.8);
        p.drawEllipse(QPointF(19.0, 15.8), 0.8, 0.8);
        // stern mouth
        p.setPen(QPen(pal::darkBrick, 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13.5, 22), QPointF(18.5, 22));
    });
}

}  // namespace

void makeTrailerPictures(AssetWriter& out)
{
    // saveBmpTwice takes a drawing function instead of an image. Each lambda calls the picture
    // function again for every copy it is asked for.
    out.saveBmpTwice(QStringLiteral("korba.bmp"),
                     [] { return trailerPicture(vehicles::Body::Tipper); });
    out.saveBmpTwice(QStringLiteral("cisterna.bmp"),
                     [] { return trailerPicture(vehicles::Body::Tank); });
    out.saveBmpTwice(QStringLiteral("pancerovvuz.bmp"),
                     [] { return trailerPicture(vehicles::Body::Armoured); });
}

void makeFactoryPanelPictures(AssetWriter& out)
{
    out.saveBmpTwice(QStringLiteral("sipka special.bmp"), [] { return arrowPicture(); });
    out.saveBmpTwice(QStringLiteral("trv-voda-vůz.bmp"), [] { return waterByTanker(); });
    out.saveBmpTwice(QStringLiteral("trv-voda-potrubí.bmp"), [] { return waterByPipeline(); });
    out.saveBmpTwice(QStringLiteral("blesk1.bmp"), [] { return gridElectricity(); });
    out.saveBmpTwice(QStringLiteral("blesk2.bmp"), [] { return noElectricity(); });
    out.saveBmpTwice(QStringLiteral("výrstanice.bmp"), [] { return powerStation(); });
}

void makeNoticePictures(AssetWriter& out)
{
    // Only the recycling picture gets a second copy at twice the size; the other four notice
    // pictures are saved once with saveBmp.
    out.saveBmpTwice(QStringLiteral("recyklace.bmp"), [] { return dumpPicture(); });
    out.saveBmp(QStringLiteral("eko.bmp"), ecoCertificate());
    out.saveBmp(QStringLiteral("tech.bmp"), technicalCertificate());
    out.saveBmp(QStringLiteral("pozor.bmp"), warningSign());
    out.saveBmp(QStringLiteral("přepadení.bmp"), robbery());
}
