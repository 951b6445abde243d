#include "cutting/CuttingJob.h"

#include "cutting/JsonLines.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace CuttingJob {

namespace {

using namespace SheetPacking;

constexpr double k_longestSeconds = 3600;

class TReader {
public:
    TReader(const QByteArray& text, const QString& fileName) : m_lines(text), m_file(fileName) {}

    [[noreturn]] void fail(const QString& path, const QString& what) const {
        const QString where = QStringLiteral("%1:%2: ").arg(m_file).arg(m_lines.lineOf(path));
        throw TJobError(where + (path.isEmpty() ? what : path + QStringLiteral(": ") + what));
    }

    QJsonValue member(const QJsonObject& object, const QString& path, const QString& key, bool required) const {
        const QJsonValue value = object.value(key);
        if (value.isUndefined() && required) fail(path, QStringLiteral("the member \"%1\" is missing").arg(key));
        return value;
    }

    static QString join(const QString& path, const QString& key) {
        return path.isEmpty() ? key : path + QLatin1Char('.') + key;
    }

    // A number member that `fits`; none when it is absent, else `expected` is the message.
    template <class Fits>
    std::optional<double> number(const QJsonObject& object, const QString& path, const QString& key, Fits fits,
                                 const QString& expected) const {
        const QJsonValue value = object.value(key);
        if (value.isUndefined()) return std::nullopt;
        const double n = value.toDouble(-1);
        if (!value.isDouble() || !fits(n)) fail(join(path, key), expected);
        return n;
    }

    Length millimetres(const QJsonObject& object, const QString& path, const QString& key, bool required,
                       bool positive) const {
        member(object, path, key, required);
        const double mm =
            number(
                object, path, key,
                [&](double n) { return std::isfinite(n) && n >= 0 && (!positive || n > 0) && n <= k_largestMm; },
                positive ? QStringLiteral("expected a length in millimetres greater than 0")
                         : QStringLiteral("expected a length in millimetres, 0 or more"))
                .value_or(0);
        return static_cast<Length>(std::llround(mm * k_unitsPerMm));
    }

    int count(const QJsonObject& object, const QString& path, const QString& key, int absent) const {
        return static_cast<int>(number(
                                    object, path, key,
                                    [](double n) { return n >= 0 && n <= k_mostPieces && n == std::floor(n); },
                                    QStringLiteral("expected a whole number from 0 to %1").arg(k_mostPieces))
                                    .value_or(absent));
    }

    double cost(const QJsonObject& object, const QString& path) const {
        return number(
                   object, path, QStringLiteral("cost"), [](double n) { return std::isfinite(n) && n >= 0; },
                   QStringLiteral("expected a cost of 0 or more"))
            .value_or(1);
    }

    bool flag(const QJsonObject& object, const QString& path, const QString& key) const {
        const QJsonValue value = object.value(key);
        if (value.isUndefined()) return false;
        if (!value.isBool()) fail(join(path, key), QStringLiteral("expected true or false"));
        return value.toBool();
    }

    QString id(const QJsonObject& object, const QString& path) const {
        const QJsonValue value = member(object, path, QStringLiteral("id"), true);
        if (value.isString() && !value.toString().isEmpty()) return value.toString();
        if (value.isDouble()) return QString::number(value.toDouble(), 'g', 15);
        fail(join(path, QStringLiteral("id")), QStringLiteral("expected a text"));
    }

    QJsonArray array(const QJsonObject& object, const QString& key, bool required) const {
        const QJsonValue value = member(object, QString(), key, required);
        if (value.isUndefined()) return {};
        if (!value.isArray()) fail(key, QStringLiteral("expected a list"));
        return value.toArray();
    }

    // A member of the root that is an object; none when it is absent.
    std::optional<QJsonObject> object(const QJsonObject& root, const QString& key) const {
        const QJsonValue value = root.value(key);
        if (value.isUndefined()) return std::nullopt;
        if (!value.isObject()) fail(key, QStringLiteral("expected an object"));
        return value.toObject();
    }

    // `read(element, path)` for each object of the root's list `key`, its path "key[i]".
    template <class Read> void forEach(const QJsonObject& root, const QString& key, bool required, Read read) const {
        const QJsonArray list = array(root, key, required);
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString path = QStringLiteral("%1[%2]").arg(key).arg(i);
            if (!list.at(i).isObject()) fail(path, QStringLiteral("expected an object"));
            read(list.at(i).toObject(), path);
        }
    }

private:
    TJsonLines m_lines;
    QString m_file;
};

int addId(QStringList& ids, const QString& id) {
    ids << id;
    return static_cast<int>(ids.size() - 1);
}

// A stock entry: its id, `sizes(stock)` (the sheet's or the bar's), then what every stock entry has.
template <class Stock, class Sizes>
Stock readStock(const TReader& r, const QJsonObject& s, const QString& path, TJob& job, Sizes sizes) {
    Stock stock;
    stock.id = addId(job.stockIds, r.id(s, path));
    sizes(stock);
    stock.count = r.count(s, path, QStringLiteral("count"), -1);
    stock.cost = r.cost(s, path);
    stock.remnant = r.flag(s, path, QStringLiteral("remnant"));
    return stock;
}

// A piece: its id, `sizes(piece)`, then its count.
template <class Piece, class Sizes>
Piece readPiece(const TReader& r, const QJsonObject& p, const QString& path, TJob& job, Sizes sizes) {
    Piece piece;
    piece.id = addId(job.pieceIds, r.id(p, path));
    sizes(piece);
    piece.count = r.count(p, path, QStringLiteral("count"), 1);
    return piece;
}

void readSheets(const TReader& r, const QJsonObject& root, TJob& job) {
    r.forEach(root, QStringLiteral("stock"), true, [&](const QJsonObject& s, const QString& path) {
        job.sheets.stock.push_back(readStock<TStockSheet>(r, s, path, job, [&](TStockSheet& sheet) {
            sheet.width = r.millimetres(s, path, QStringLiteral("width"), true, true);
            sheet.height = r.millimetres(s, path, QStringLiteral("height"), true, true);
        }));
    });
    r.forEach(root, QStringLiteral("pieces"), false, [&](const QJsonObject& p, const QString& path) {
        TPieceDemand piece = readPiece<TPieceDemand>(r, p, path, job, [&](TPieceDemand& demand) {
            demand.width = r.millimetres(p, path, QStringLiteral("width"), true, true);
            demand.height = r.millimetres(p, path, QStringLiteral("height"), true, true);
        });
        piece.rotate = r.flag(p, path, QStringLiteral("rotate"));
        job.sheets.pieces.push_back(piece);
    });
    job.sheets.kerf = r.millimetres(root, QString(), QStringLiteral("kerf"), false, false);
    const QString trimPath = QStringLiteral("trim");
    if (const std::optional<QJsonObject> t = r.object(root, trimPath)) {
        job.sheets.trim.left = r.millimetres(*t, trimPath, QStringLiteral("left"), false, false);
        job.sheets.trim.right = r.millimetres(*t, trimPath, QStringLiteral("right"), false, false);
        job.sheets.trim.bottom = r.millimetres(*t, trimPath, QStringLiteral("bottom"), false, false);
        job.sheets.trim.top = r.millimetres(*t, trimPath, QStringLiteral("top"), false, false);
    }
    if (const std::optional<double> stages = r.number(
            root, QString(), QStringLiteral("stages"), [](double s) { return s == 0 || s == 2 || s == 3; },
            QStringLiteral("expected 2, 3 or 0 (unlimited)")))
        job.sheets.stages = static_cast<int>(*stages);
    const QString remnantPath = QStringLiteral("minRemnant");
    if (const std::optional<QJsonObject> m = r.object(root, remnantPath)) {
        job.sheets.minRemnantWidth = r.millimetres(*m, remnantPath, QStringLiteral("width"), false, false);
        job.sheets.minRemnantHeight = r.millimetres(*m, remnantPath, QStringLiteral("height"), false, false);
    }
}

void readBars(const TReader& r, const QJsonObject& root, TJob& job) {
    r.forEach(root, QStringLiteral("stock"), true, [&](const QJsonObject& s, const QString& path) {
        job.barStock.push_back(readStock<TBarStock>(r, s, path, job, [&](TBarStock& bar) {
            bar.length = r.millimetres(s, path, QStringLiteral("length"), true, true);
        }));
    });
    r.forEach(root, QStringLiteral("pieces"), false, [&](const QJsonObject& p, const QString& path) {
        job.barPieces.push_back(readPiece<TBarPiece>(r, p, path, job, [&](TBarPiece& piece) {
            piece.length = r.millimetres(p, path, QStringLiteral("length"), true, true);
        }));
    });
    job.sheets.kerf = r.millimetres(root, QString(), QStringLiteral("kerf"), false, false);
    job.barTrim = r.millimetres(root, QString(), QStringLiteral("trim"), false, false);
    job.minOffcut = r.millimetres(root, QString(), QStringLiteral("minOffcut"), false, false);
}

long long totalPieces(const TJob& job) {
    long long total = 0;
    for (const TPieceDemand& p : job.sheets.pieces)
        total += p.count;
    for (const TBarPiece& p : job.barPieces)
        total += p.count;
    return total;
}

} // namespace

TJob ReadJob(const QByteArray& json, const QString& fileName) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw TJobError(QStringLiteral("%1:%2: not a JSON text: %3")
                            .arg(fileName)
                            .arg(TJsonLines::lineAt(json, error.offset))
                            .arg(error.errorString()));
    const TReader r(json, fileName);
    if (!document.isObject()) r.fail(QString(), QStringLiteral("expected an object"));
    const QJsonObject root = document.object();
    const QString kind = r.member(root, QString(), QStringLiteral("kind"), true).toString();
    TJob job;
    if (kind == QLatin1String("sheets")) {
        job.kind = TKind::Sheets;
        readSheets(r, root, job);
    } else if (kind == QLatin1String("bars")) {
        job.kind = TKind::Bars;
        readBars(r, root, job);
    } else {
        r.fail(QStringLiteral("kind"), QStringLiteral("expected \"sheets\" or \"bars\""));
    }
    if (const std::optional<double> seconds = r.number(
            root, QString(), QStringLiteral("timeLimit"), [](double s) { return s > 0 && s <= k_longestSeconds; },
            QStringLiteral("expected seconds, more than 0 and at most 3600")))
        job.sheets.limit = std::chrono::milliseconds(std::max<long long>(1, std::llround(*seconds * 1000)));
    if (totalPieces(job) > k_mostPieces)
        r.fail(QStringLiteral("pieces"), QStringLiteral("more than %1 pieces in all").arg(k_mostPieces));
    return job;
}

} // namespace CuttingJob
