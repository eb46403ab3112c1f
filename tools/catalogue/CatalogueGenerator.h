#pragma once

#include <QString>
#include <QStringList>

// Writes the demonstration catalogue into a program folder: the data files in kvn/, the text
// lists, the operating limits diagrams (JPEG) and dimension sketches (metafiles) in Image/.
// The same input gives the same bytes.
class CatalogueGenerator {
public:
    // `reflibs`: the folder of the refrigerant property files.
    explicit CatalogueGenerator(QString reflibs) : m_reflibs(std::move(reflibs)) {}

    // False with error() set when a fluid is unknown or a file cannot be written. Drawing the
    // diagrams needs a QGuiApplication.
    bool run(const QString& programFolder);

    const QString& error() const { return m_error; }
    // One line per written data file: file name, model count.
    const QStringList& summary() const { return m_summary; }

private:
    QString m_reflibs;
    QString m_error;
    QStringList m_summary;
};
