// The selection printout of a separating hood compressor with a customer block, into a PDF in
// memory: what a planner waits for after pressing Print (the dialogs aside).
#include "SnapshotSamples.h"
#include "printing/PrintJob.h"
#include "project/CustomerLines.h"
#include "project/CustomerRecord.h"
#include "selection/SelectionPrintout.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "kv_selection_print_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

void BM_SelectionPrintoutToPdf(benchmark::State& state) {
    EnsureApplication();
    const auto family = static_cast<ProductFamily>(state.range(0));
    const SelectionSnapshot snapshot = kvtest::sampleSnapshot(family, Language::French());
    LetterheadData letterhead;
    letterhead.language = Language::French();
    letterhead.maker = {QStringLiteral("KRYONVEL Kältetechnik GmbH"),
                        QStringLiteral("Industriestraße 12"), QStringLiteral("D-12345 Musterstadt"),
                        QStringLiteral("+49 (0)123 4567-0"), QStringLiteral("+49 (0)123 4567-99")};
    QImage logo(360, 96, QImage::Format_RGB32);
    logo.fill(QColor(0, 115, 198));
    letterhead.logo = PrintGraphic::fromImage(logo);
    letterhead.programVersion = QStringLiteral("1.1.0");
    CustomerRecord customer;
    customer.name = QStringLiteral("Kühlhaus Nord GmbH");
    customer.address1 = QStringLiteral("Hafenweg 3");
    PrintDialogData data;
    data.sender = {QStringLiteral("Erika Mustermann"), QStringLiteral("Planungsbüro Kälte"), {}};
    data.addCustomer = true;
    data.customerCaptions = CustomerCaptionList(Language::French());
    data.customerValues = CustomerValueList(customer);
    const SelectionPrintout printout(snapshot);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        PrintJob job(Language::French());
        job.beginPdf(buffer);
        printout.Print(job, letterhead, data);
        if (!job.end())
            state.SkipWithError("the printout failed");
        bytes = buffer.size();
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SelectionPrintoutToPdf)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
