#include "app/BatchProgressRun.h"

#include "app/BatchTexts.h"

#include <QProgressDialog>

#include <thread>

BatchProgressResult RunBatchWithProgress(const BatchPoints& points, const DialogRunner& runDialog,
                                         Language language, QWidget* parent) {
    const int total = static_cast<int>(points.Points.size());
    QProgressDialog dialog(BatchTexts::running(language), BatchTexts::cancel(language), 0, total,
                           parent);
    dialog.setWindowTitle(BatchTexts::title(language));
    dialog.setWindowModality(Qt::WindowModal);
    // The dialog ends when the worker says so, not when the bar is full.
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setMinimumDuration(0);
    dialog.setValue(0);

    std::atomic<bool> cancel{false};
    std::atomic<int> done{0};
    BatchProgressResult result;
    // The worker only posts to the dialog, which outlives it; what is still queued when the
    // dialog goes is dropped with it.
    std::thread worker([&] {
        const auto progress = [&](int count, int) {
            done = count;
            QMetaObject::invokeMethod(
                &dialog, [&dialog, count] { dialog.setValue(count); }, Qt::QueuedConnection);
        };
        result.Outcomes = RunBatch(points, 0, progress, &cancel);
        QMetaObject::invokeMethod(
            &dialog,
            [&dialog] {
                if (!dialog.wasCanceled())
                    dialog.done(QDialog::Accepted);
            },
            Qt::QueuedConnection);
    });
    const int answer = RunDialog(runDialog, dialog);
    if (answer != QDialog::Accepted)
        cancel = true;
    worker.join();
    result.Done = done;
    result.Cancelled = cancel && result.Done < total;
    return result;
}
