// A three-page document printout (letterhead, customer block, a table of seven columns) built
// into a PDF in memory: the time a planner waits for a printout, per page.
#include "printing/PrintFontStyle.h"
#include "printing/PrintJob.h"
#include "printing/TSimplePrint.h"
#include "project/CustomerRecord.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "kv_printing_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

LetterheadData Letterhead() {
    LetterheadData data;
    data.language = Language::German();
    data.maker = {QStringLiteral("KRYONVEL Kältetechnik GmbH"),
                  QStringLiteral("Industriestraße 12"), QStringLiteral("D-12345 Musterstadt"),
                  QStringLiteral("+49 (0)123 4567-0"), QStringLiteral("+49 (0)123 4567-99")};
    QImage logo(360, 96, QImage::Format_RGB32);
    logo.fill(QColor(0, 115, 198));
    data.logo = PrintGraphic::fromImage(logo);
    data.programVersion = QStringLiteral("1.1.0");
    data.date = QDate(2024, 5, 17);
    return data;
}

CustomerRecord Customer() {
    CustomerRecord c;
    c.name = QStringLiteral("Kühlhaus Nord GmbH");
    c.company = QStringLiteral("Frischdienst AG");
    c.address1 = QStringLiteral("Hafenweg 3");
    c.address2 = QStringLiteral("20457 Hamburg");
    c.phone = QStringLiteral("+49 40 123456");
    c.email = QStringLiteral("einkauf@kuehlhaus-nord.example");
    return c;
}

void BM_ThreePagePrintoutToPdf(benchmark::State& state) {
    EnsureApplication();
    const LetterheadData letterhead = Letterhead();
    const CustomerRecord customer = Customer();
    qint64 bytes = 0;
    int pages = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        PrintJob job(Language::German());
        if (!job.beginPdf(buffer)) {
            state.SkipWithError("the PDF could not be opened");
            return;
        }
        {
            TSimplePrint print(job, letterhead);
            print.SetCustomer(customer);
            print.SetTabs({0, 50, 55, 95, 145, 155, 160});
            print.SetTabAlign(5, 1);
            for (int i = 0; i < 110; ++i) {
                print.SetFontStyle(i % 10 == 0 ? PrintFontStyle::Bold : PrintFontStyle::Normal);
                print.PrintLine({QStringLiteral("Verdampfungstemperatur %1").arg(i),
                                 QStringLiteral(":"), QStringLiteral("R404A"),
                                 QStringLiteral("Kälteleistung"), QStringLiteral(":"),
                                 QString::number(12.5 + i, 'f', 2), QStringLiteral("kW")});
            }
        }
        pages = job.currentPage();
        if (!job.end()) {
            state.SkipWithError("the PDF could not be finished");
            return;
        }
        bytes = buffer.size();
    }
    state.counters["pages"] = pages;
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
    // Seconds per page, shown by the benchmark library in its own units.
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ThreePagePrintoutToPdf)->Unit(benchmark::kMillisecond);

} // namespace
