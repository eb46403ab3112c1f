// kryonvel-cli batch on the demonstration catalogue: every point gives what select gives for its
// options, refused points carry select's messages, and the points file is read as RFC 4180 CSV.
#include "cli/BatchCommand.h"
#include "cli/BatchPoints.h"
#include "cli/SelectCommand.h"
#include "platform/CsvReader.h"
#include "support/CommandRun.h"
#include "support/DemoCatalogue.h"
#include "support/TempDir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Rows are built as lists of cells in the order of kColumns, and the same row goes to
// runBatchCommand as CSV and to runSelectCommand as options, so that select is the reference batch
// is held to. A column name turns into an option by replacing '_' with '-'. mixedPoint fills and
// changes cells by position, so a column moved here means new indices there. The BatchPoints tests
// further down run no command: they hand CSV text to ReadBatchPoints or ReadCsv and look at the
// parsed points and errors.
const QStringList kColumns = {"family",    "refrigerant",      "supply",     "t0",       "tc",
                              "superheat", "useful_superheat", "subcooling", "capacity", "model",
                              "medium",    "economiser",       "units",      "language"};

// One row of the mixed file: three families, both unit sets, three languages, by capacity and
// by model, and every few rows one that select refuses.
QStringList mixedPoint(int i) {
    // The row depends on i alone, so the test can build it once for the file and once more for
    // select. For i = 3 this gives family tc, imperial units (3 / 3 is odd), R134a, t0 = -10, tc =
    // 35 and a capacity of 4 + 3 * 4 = 16.
    const int family = i % 3;
    const bool imperial = (i / 3) % 2 == 1;
    const QString f = QStringList{"tc", "sc", "cu"}[family];
    const QString refrigerant =
        family == 2 ? QStringList{"R404A", "R507", "R134a"}[i % 3 == 2 ? (i / 3) % 3 : 0]
                    : QStringList{"R134a", "R404A", "R507", "R449A"}[(i / 6) % 4];
    const double t0 = QList<double>{-25, -10, -5, 0}[(i / 2) % 4];
    const double tc = family == 2 ? QList<double>{25, 32}[i % 2] : QList<double>{35, 40, 45}[i % 3];
    const double capacity = (family == 0   ? 4 + (i % 9) * 4
                             : family == 1 ? 60 + (i % 7) * 30
                                           : 3 + (i % 5) * 2);
    // A temperature takes the offset of 32, a difference must not: -10 °C becomes 14 °F, but 10 K
    // of superheat becomes 18.
    const auto temperature = [imperial](double c) {
        return QString::number(imperial ? c * 1.8 + 32 : c);
    };
    const auto difference = [imperial](double k) {
        return QString::number(imperial ? k * 1.8 : k);
    };
    // Cells in the order of kColumns. The capacity is worked out in kW and written in Btu/h for
    // imperial rows, so 16 becomes 54594.2. An empty cell means that selectArgs leaves the option
    // out.
    QStringList row{f,
                    refrigerant,
                    "0",
                    temperature(t0),
                    temperature(tc),
                    difference(10),
                    difference(7),
                    family == 2 ? QString() : "0",
                    QString::number(imperial ? capacity * 3412.14 : capacity, 'f', 1),
                    QString(),
                    family == 2 && i % 4 == 0 ? "water" : QString(),
                    family == 1 && i % 5 == 0 ? "1" : "0",
                    imperial ? "imperial" : "si",
                    QStringList{"de", "en", "fr"}[i % 3]};
    // 23 shares no factor with the cycles above, so the special rows wander through families and
    // units. Over 200 rows the four cases meant to be refused take 9 + 9 + 9 + 8 = 35 rows, and
    // case 20 takes 8.
    switch (i % 23) {
    case 4:
        row[3] = "abc";
        break; // no number
    case 9:
        row[2] = "3";
        break; // the separator of the supply list
    case 13:
        // Copying the finished text makes both cells equal in either unit set, with no rounding
        // between them.
        row[4] = row[3];
        break; // condensing at the evaporating temperature
    case 17:
        // The capacity is emptied so that the row asks by model name alone.
        row[8].clear();
        row[9] = "NO-SUCH-MODEL";
        break;
    case 20:
        // Selection by model: the name has to belong to the row's own family. The medium is set
        // again because the cell above holds water only when i % 4 is 0.
        row[8].clear();
        row[9] = family == 0 ? "2KH3-5.2" : family == 1 ? "KSA 84" : "2KH5-18/W";
        row[10] = family == 2 ? "water" : QString();
        break;
    default:
        break;
    }
    return row;
}

// The select options of a row, as a script would write them.
QStringList selectArgs(const QStringList& row) {
    QStringList args;
    for (qsizetype c = 0; c < kColumns.size(); ++c) {
        // economiser is a switch without a value: "1" becomes a bare --economiser and "0" nothing
        // at all, whereas useful_superheat with 7 becomes --useful-superheat 7.
        if (row[c].isEmpty() || (kColumns[c] == "economiser" && row[c] == "0"))
            continue;
        // replace changes the string in place, so it works on a copy of the constant name.
        args << "--" + QString(kColumns[c]).replace('_', '-');
        if (kColumns[c] != "economiser")
            args << row[c];
    }
    return args << "--format"
                << "json";
}

QStringList lines(const std::string& text) {
    // Text ending in a newline splits into one empty piece too many. Just that last piece is
    // dropped: blank lines inside the text stay, and empty text gives an empty list.
    QStringList l = QString::fromStdString(text).split('\n');
    if (!l.isEmpty() && l.constLast().isEmpty())
        l.removeLast();
    return l;
}

// A missing value or one that is no array gives an empty array, so a result without messages
// compares as having none.
QJsonArray toStrings(const QJsonValue& v) {
    return v.toArray();
}

TEST(BatchCommand, EveryPointGivesWhatSelectGives) {
    kvtest::TempDir dir;
    QByteArray csv = kColumns.join(',').toUtf8() + "\r\n";
    constexpr int kPoints = 200;
    // Joining without quotes works because no cell of mixedPoint holds a comma, a quote or a line
    // break. It also keeps one point to one line, which the check of "line" below relies on.
    for (int i = 0; i < kPoints; ++i)
        csv += mixedPoint(i).join(',').toUtf8() + "\r\n";
    const QString file = QString::fromStdString(dir.file("points.csv").string());
    {
        // The inner scope closes the file, and so writes out its buffer, before the command opens
        // it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(csv);
    }
    const kvtest::CommandRun batch =
        kvtest::runCommand(runBatchCommand, {"--in", file, "--format", "json"});
    // Refused points make the exit code 2, yet the answer still has an entry for each point.
    EXPECT_EQ(batch.code, 2) << batch.err;
    const QJsonArray results = batch.jsonArray();
    ASSERT_EQ(results.size(), kPoints);

    int refused = 0;
    int withModel = 0;
    QSet<QString> families;
    for (int i = 0; i < kPoints; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject got = results[i].toObject();
        EXPECT_EQ(got["line"].toInt(), i + 2);
        const kvtest::CommandRun select =
            kvtest::runCommand(runSelectCommand, selectArgs(mixedPoint(i)));
        const int code = select.code;
        const QJsonArray messages = toStrings(got["messages"]);
        if (code != 0) {
            ++refused;
            EXPECT_EQ(got["status"].toString(), "refused");
            EXPECT_EQ(code, 2);
            ASSERT_FALSE(messages.isEmpty());
            // select adds its usage to a refused option
            const QStringList said = lines(select.err);
            // The loop runs over batch's messages, so the usage lines that select prints after
            // them are not compared. value(m) is an empty string past the end: a surplus message
            // fails the check instead of reading out of range.
            for (qsizetype m = 0; m < messages.size(); ++m)
                EXPECT_EQ(messages[m].toString(), said.value(m));
            continue;
        }
        // Reached by accepted points only, so the count of 3 families below asks for at least one
        // accepted point in each.
        families << mixedPoint(i)[0];
        withModel += got["selected"].isString() ? 1 : 0;
        const QJsonObject want = select.json();
        EXPECT_EQ(got["status"].toString(), "selected");
        EXPECT_EQ(got["selected"], want["selected"]);
        EXPECT_EQ(got["deviation"], want["deviation"]);
        // select spreads its messages over the error output and the JSON answer, while batch has
        // one array. The error output comes first, and the order counts in the comparison.
        QJsonArray wantMessages = QJsonArray::fromStringList(lines(select.err));
        for (const QJsonValue& m : want["messages"].toArray())
            wantMessages.append(m);
        EXPECT_EQ(messages, wantMessages);
        // no model meets the capacity: no values either
        bool found = want["selected"].isNull() && got["values"].toObject().isEmpty();
        // select lists several models and batch gives the values of the chosen one, so its entry
        // is looked up by name. If no entry has that name, found stays false; otherwise the loop
        // would end without having compared anything.
        for (const QJsonValue& m : want["models"].toArray()) {
            if (m["name"] != want["selected"])
                continue;
            EXPECT_EQ(got["values"].toObject(), m["values"].toObject());
            found = true;
            break;
        }
        EXPECT_TRUE(found);
    }
    // These bounds keep the comparison from running empty: 35 rows are built to be refused, the
    // upper bound leaves room for others, and at least 100 points must end with a model.
    EXPECT_GE(refused, 30);
    EXPECT_LT(refused, 80);
    EXPECT_EQ(families.size(), 3);
    EXPECT_GE(withModel, 100);
}

// Refused rows in German, English and French, each language from the row's column or else
// from --language: a row's messages are what select --language gives for it, in that language.
TEST(BatchCommand, RefusedRowsSpeakTheirLanguage) {
    const QStringList columns{"family",    "refrigerant",      "t0",         "tc",
                              "superheat", "useful_superheat", "subcooling", "capacity"};
    const QList<QStringList> rows = {
        {"tc", "R134a", "0", "0", "10", "7", "0", "10"},    // t0 not below tc
        {"tc", "R134a", "-90", "40", "10", "7", "0", "10"}, // below the refrigerant's range
        {"tc", "R134a", "0", "40", "-1", "7", "0", "10"},   // negative superheat
        {"sc", "R290", "0", "40", "10", "7", "0", "10"},    // a refrigerant without models
    };
    kvtest::TempDir dir;
    // Successive calls write to the same path, hence Truncate, and the file is closed before the
    // command reads it. The check is an EXPECT because gtest's ASSERT cannot stand in a function
    // that returns a value.
    const auto run = [&](const QByteArray& csv, const QStringList& options) {
        const QString file = QString::fromStdString(dir.file("points.csv").string());
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(csv);
        f.close();
        const kvtest::CommandRun batch = kvtest::runCommand(
            runBatchCommand, QStringList{"--in", file, "--format", "json"} + options);
        EXPECT_EQ(batch.code, 2) << batch.err;
        return batch.jsonArray();
    };
    QList<QJsonArray> firstRowMessages;
    for (const QString language : {"de", "en", "fr"}) {
        SCOPED_TRACE(language.toStdString());
        QByteArray inColumn = (columns + QStringList{"language"}).join(',').toUtf8() + "\n";
        QByteArray noColumn = columns.join(',').toUtf8() + "\n";
        for (const QStringList& row : rows) {
            inColumn += (row + QStringList{language}).join(',').toUtf8() + "\n";
            noColumn += row.join(',').toUtf8() + "\n";
        }
        // the other language of --language is the one the column overrides
        const QJsonArray byColumn = run(inColumn, {"--language", language == "de" ? "fr" : "de"});
        const QJsonArray byOption = run(noColumn, {"--language", language});
        ASSERT_EQ(byColumn.size(), rows.size());
        ASSERT_EQ(byOption.size(), rows.size());
        for (qsizetype r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE(r);
            // The rows have no supply column, so batch falls back on its own supply while select
            // is told 0. The messages must agree all the same.
            QStringList args{"--language", language, "--supply", "0"};
            for (qsizetype c = 0; c < columns.size(); ++c)
                args << "--" + QString(columns[c]).replace('_', '-') << rows[r][c];
            const kvtest::CommandRun select = kvtest::runCommand(runSelectCommand, args);
            EXPECT_EQ(select.code, 2);
            const QJsonArray said = QJsonArray::fromStringList(lines(select.err));
            // Two empty lists would otherwise pass as agreement.
            ASSERT_FALSE(said.isEmpty());
            for (const QJsonArray& got : {byColumn, byOption}) {
                EXPECT_EQ(got[r]["status"].toString(), "refused");
                EXPECT_EQ(got[r]["messages"].toArray(), said);
            }
        }
        firstRowMessages << byColumn[0]["messages"].toArray();
    }
    // three languages, three texts
    EXPECT_NE(firstRowMessages[0], firstRowMessages[1]);
    EXPECT_NE(firstRowMessages[1], firstRowMessages[2]);
    // Being unequal does not carry over from the other two pairs, so this one needs its own check.
    EXPECT_NE(firstRowMessages[0], firstRowMessages[2]);
}

// The points of `text`, from the demo folder's new window in German and SI units.
BatchPoints readOne(const QByteArray& text) {
    return ReadBatchPoints(text, BatchBaseRequest(kvtest::demoProgramFolder(), Language(), false));
}

TEST(BatchPoints, ReadsQuotedFieldsLineEndsAndMissingColumns) {
    // quotes around a value, a quoted comma and doubled quotes, CR LF, LF and a last line
    // without an end, blank lines between
    const BatchPoints p = readOne("\xEF\xBB\xBF"
                                  "Family,\"refrigerant\",t0,model\r\n"
                                  "cu,\"R404A\",-5,\"2KH5-18/W\"\r\n\r\n"
                                  "tc,R134a,\"-12.5\",\"a,\"\"b\"\"\n c\"\n"
                                  "sc,R134a");
    ASSERT_TRUE(p.Ok) << p.Error.toStdString();
    EXPECT_EQ(p.Columns, QStringList({"family", "refrigerant", "t0", "model"}));
    ASSERT_EQ(p.Points.size(), 3);
    EXPECT_EQ(p.Points[0].Request.Family, ProductFamily::CondensingUnit);
    EXPECT_EQ(p.Points[0].Request.Inputs.Refrigerant, "R404A");
    EXPECT_EQ(p.Points[0].Request.Model, "2KH5-18/W");
    EXPECT_EQ(p.Points[1].Line, 4);
    EXPECT_EQ(p.Points[1].Request.Inputs.EvaporatingTemperature, "-12.5");
    EXPECT_EQ(p.Points[1].Values[3], "a,\"b\"\n c");
    EXPECT_EQ(p.Points[2].Line, 6);
    // the columns it lacks take what a new window starts with
    const SelectionInputs window;
    const SelectionInputs& in = p.Points[2].Request.Inputs;
    EXPECT_EQ(p.Points[2].Request.Family, ProductFamily::Screw);
    EXPECT_EQ(in.EvaporatingTemperature, window.EvaporatingTemperature);
    EXPECT_EQ(in.CondensingTemperature, window.CondensingTemperature);
    EXPECT_EQ(in.Suction, window.Suction);
    EXPECT_EQ(in.SelectionMode, window.SelectionMode);
    EXPECT_EQ(readOne("t0\n-10\n").Points[0].Request.Inputs.Refrigerant, "R22");
}

// Column names ignore case, so T0 repeats t0. A row may be shorter than the header but not longer,
// and -1e1 is refused although it could be read as -10.
TEST(BatchPoints, RefusesWhatItCannotRead) {
    const struct {
        const char* text;
        const char* error; // of the file, or else of its first point
    } cases[] = {
        {"family,pressure\ntc,3\n", "line 1: unknown column \"pressure\""},
        {"t0,T0\n1,2\n", "line 1: column \"t0\" named twice"},
        {"t0,model\n-10,\"2KH\n", "line 2: a quoted field is never closed"},
        {"t0,model\n-10,\"2KH\"x\n", "line 2: text after the closing quote of a field"},
        {"", "no header row naming the columns"},
        {"t0\n-10,5\n", "line 2 has 2 fields, the header names 1 columns"},
        {"t0\n-1e1\n", "--t0 needs a number written with digits"},
        {"economiser\nmaybe\n", "economiser must be 1, yes, true, 0, no or false"},
        {"suction_temp,superheat\n20,10\n", "give at most one of --suction-temp/--superheat"},
        {"units\nmetric\n", "--units must be si or imperial"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const BatchPoints p = readOne(c.text);
        // A fault of the file clears Ok and fills Error; a fault in one row's values leaves the
        // file readable and is kept with that point. value(0) gives a default point when there is
        // none, so the check fails without a crash.
        const QString error = p.Ok ? p.Points.value(0).Error : p.Error;
        EXPECT_TRUE(error.startsWith(QLatin1String(c.error))) << error.toStdString();
    }
}

TEST(BatchPoints, RefusesAFileOfTooManyPoints) {
    QByteArray text = "t0\n";
    // The loop includes the limit itself, which makes one point too many. With the header that is
    // kMaxBatchPoints + 2 records, again one more than ReadCsv is allowed below.
    for (qsizetype i = 0; i <= kMaxBatchPoints; ++i)
        text += "-10\n";
    EXPECT_FALSE(readOne(text).Ok);
    EXPECT_FALSE(ReadCsv(text, kMaxBatchPoints + 1).ok);
}

// Guards against a byte-order mark at the start of a quoted field being dropped: only the
// file's own mark is no text.
TEST(BatchPoints, AByteOrderMarkInsideAFieldIsText) {
    const QByteArray bom = "\xEF\xBB\xBF";
    // Three marks go in: the one opening the file is dropped, the one after the quote and the one
    // starting the second record must come back as U+FEFF.
    const CsvContent csv = ReadCsv(bom + "a,\"" + bom + "b\"\r\n" + bom + "c,d\n", 10);
    ASSERT_TRUE(csv.ok);
    const QString mark(QChar(0xFEFF));
    EXPECT_EQ(csv.records.value(0), (QStringList{"a", mark + "b"}));
    EXPECT_EQ(csv.records.value(1), (QStringList{mark + "c", "d"}));
}

} // namespace
