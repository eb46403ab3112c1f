#include "RecordItems.h"

#include "CatalogueTexts.h"

#include <cmath>

namespace RecordItems {

ParameterItem parameter(int desc, double value, Unit unit) {
    ParameterItem item;
    item.DescIndex = desc;
    item.Name = CatalogueTexts::englishDescription(desc);
    item.Value = value;
    item.UnitText = QString::fromUtf8(unit.symbol);
    item.UnitIndex = unit.index;
    item.QuantityIndex = unit.kind;
    item.Present = true;
    return item;
}

ParameterItem commentParameter(int comment, double value, Unit unit) {
    ParameterItem item = parameter(0, value, unit);
    item.CommentIndex = comment;
    item.Name = CatalogueTexts::englishComment(comment);
    return item;
}

TextItem text(int desc, int comment) {
    TextItem item;
    item.DescIndex = desc;
    item.CommentIndex = comment;
    item.Name = CatalogueTexts::englishDescription(desc);
    item.Text = CatalogueTexts::englishComment(comment);
    item.Present = true;
    return item;
}

TextItem plainText(int desc, const QString& text) {
    TextItem item;
    item.DescIndex = desc;
    item.Name = CatalogueTexts::englishDescription(desc);
    item.Text = text;
    item.Present = true;
    return item;
}

TextValueItem textValue(int desc, const QString& value, const QString& unit) {
    TextValueItem item;
    item.DescIndex = desc;
    item.Name = CatalogueTexts::englishDescription(desc);
    item.ValueText = value;
    item.UnitText = unit;
    item.Present = true;
    return item;
}

IntegerItem integer(int desc, int value) {
    IntegerItem item;
    item.DescIndex = desc;
    item.Name = CatalogueTexts::englishDescription(desc);
    item.Value = value;
    item.Present = true;
    return item;
}

double significant(double value, int digits) {
    if (value == 0)
        return 0;
    const double scale = std::pow(10.0, digits - 1 - std::floor(std::log10(std::abs(value))));
    return std::round(value * scale) / scale;
}

} // namespace RecordItems
