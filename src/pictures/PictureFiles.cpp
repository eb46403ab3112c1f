#include "pictures/PictureFiles.h"

#include "pictures/JpegDecoder.h"
#include "pictures/WmfDocument.h"
#include "platform/BoundedRead.h"
#include "platform/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PictureFiles {

QString find(const QString& imageFolder, const QString& name) {
    if (name.size() < 4 || !FileSystem::staysInside(name))
        return {};
    QString path = FileSystem::findInFolder(imageFolder, name);
    if (path.isEmpty() && name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)) {
        const QString metafile = name.left(name.size() - 3) + QStringLiteral("wmf");
        path = FileSystem::findInFolder(imageFolder, metafile);
    }
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    return path;
}

Loaded decode(const QByteArray& data) {
    Loaded result;
    if (JpegDecoder::looksLikeJpeg(data)) {
        JpegDecoder::Result jpeg = JpegDecoder::decode(data);
        if (jpeg.image.isNull()) {
            result.error = jpeg.error;
            return result;
        }
        result.damaged = jpeg.repaired;
        result.picture = ProductPicture::fromImage(jpeg.image, jpeg.dpiX);
        return result;
    }
    if (WmfDocument::looksLikeMetafile(data)) {
        auto doc = std::make_shared<WmfDocument>(WmfDocument::parse(data));
        if (!doc->isValid()) {
            result.error = doc->error();
            return result;
        }
        result.damaged = doc->isDamaged();
        result.picture = ProductPicture::fromMetafile(std::move(doc));
        return result;
    }
    result.error = QStringLiteral("neither a JPEG picture nor a Windows metafile");
    return result;
}

Loaded loadFile(const QString& path) {
    Loaded result;
    const BoundedRead::Content content = BoundedRead::readAll(path, MaxFileSize);
    if (!content.ok) {
        result.error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), content.reason);
        return result;
    }
    result = decode(content.bytes);
    result.path = path;
    return result;
}

Loaded load(const QString& imageFolder, const QString& name) {
    const QString path = find(imageFolder, name);
    if (path.isEmpty()) {
        Loaded missing;
        missing.error = QStringLiteral("no picture file \"%1\"").arg(name);
        return missing;
    }
    return loadFile(path);
}

ProductPicture loadOrPlaceholder(const QString& imageFolder, const QString& name,
                                 QSize placeholderSize, QSize dialogSize) {
    Loaded loaded = load(imageFolder, name);
    if (loaded.picture.isNull())
        return ProductPicture::placeholder(placeholderSize, dialogSize);
    return loaded.picture;
}

} // namespace PictureFiles
