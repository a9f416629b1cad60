#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <functional>

namespace Brisko::UIs {

/// The measured size of a widget's text, kept until the text or the font changes. Measuring a
/// colour emoji decodes its picture every time, which the widget's size hints would repeat.
class MeasuredText {
public:
    QSize Size(const QString& text, const QFont& font, const std::function<QSize()>& measure);

private:
    QString _text;
    QFont _font;
    QSize _size;
};

}
