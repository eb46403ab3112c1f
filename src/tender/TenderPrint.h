#pragma once

class PrintJob;
class QTextDocument;

// Prints a tender text into an open print job, page after page, inside margins of 25 mm left
// and top and 15 mm right and bottom. The text is laid out as on the screen (at 96 dpi) and
// scaled onto the device, so indents, tab stops and line breaks stay where the editor shows
// them at any printer resolution. False when the job failed (its errorText() says why).
bool PrintTender(const QTextDocument& document, PrintJob& job);
