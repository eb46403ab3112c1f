// Reading and writing a 20-page tender document (about 1200 paragraphs of data lines,
// headings, bullets and running text with umlauts and symbols).
#include "richtext/PlainText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void ensureApplication() {
    static int argc = 1;
    static char name[] = "kv_richtext_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
}

void fillTwentyPages(QTextDocument& document) {
    document.setDefaultFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    QTextCursor c(&document);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("MS Sans Serif")});
    plain.setFontPointSize(10);
    QTextCharFormat heading = plain;
    heading.setFontWeight(QFont::Bold);
    heading.setFontItalic(true);
    QTextBlockFormat data;
    data.setTabPositions({QTextOption::Tab(13.33, QTextOption::LeftTab),
                          QTextOption::Tab(266.67, QTextOption::LeftTab),
                          QTextOption::Tab(306.67, QTextOption::LeftTab)});
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    for (int page = 0; page < 20; ++page) {
        c.insertBlock(QTextBlockFormat(), heading);
        c.insertText(QStringLiteral("Verflüssigungssatz %1 – Technische Daten").arg(page + 1),
                     heading);
        for (int line = 0; line < 40; ++line) {
            c.insertBlock(data, plain);
            c.insertText(QStringLiteral("\tKälteleistung bei −10 °C [kW]:\t%1,5 kW").arg(line),
                         plain);
        }
        QTextList* list = nullptr;
        for (int item = 0; item < 10; ++item) {
            c.insertBlock(QTextBlockFormat(), plain);
            c.insertText(
                QStringLiteral("Zubehör %1: Ölsumpfheizung, Magnetventil, Schauglas").arg(item),
                plain);
            if (list)
                list->add(c.block());
            else
                list = c.createList(bullets);
        }
        c.insertBlock(QTextBlockFormat(), plain);
        c.insertText(QStringLiteral("Der Verdichter ist für den Betrieb mit R404A, R448A und "
                                    "R449A freigegeben. Öl: Polyolester, Füllmenge 2,4 l; "
                                    "Schalldruckpegel ≤ 72 dB(A) in 1 m Abstand. "),
                     plain);
    }
}

const QTextDocument& twentyPages() {
    ensureApplication();
    static QTextDocument document;
    static bool filled = false;
    if (!filled) {
        fillTwentyPages(document);
        filled = true;
    }
    return document;
}

void BM_WriteRtf20Pages(benchmark::State& state) {
    const QTextDocument& document = twentyPages();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray rtf = RtfWriter::write(document);
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_WriteRtf20Pages)->Unit(benchmark::kMillisecond);

void BM_ReadRtf20Pages(benchmark::State& state) {
    const QByteArray rtf = RtfWriter::write(twentyPages());
    for (auto _ : state) {
        QTextDocument document;
        RtfReader::read(rtf, document);
        benchmark::DoNotOptimize(document.blockCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReadRtf20Pages)->Unit(benchmark::kMillisecond);

void BM_PlainText20Pages(benchmark::State& state) {
    const QTextDocument& document = twentyPages();
    for (auto _ : state)
        benchmark::DoNotOptimize(DocumentPlainText(document).size());
}
BENCHMARK(BM_PlainText20Pages)->Unit(benchmark::kMillisecond);

} // namespace
