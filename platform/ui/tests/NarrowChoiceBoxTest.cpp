// A drop-down list in a column too narrow for its longest choices: the
// chosen text is drawn shortened and is whole in the tip, whichever is
// chosen, and the open list shows every choice whole.

#include "NarrowChoiceBox.h"

#include <QAbstractItemView>

#include <gtest/gtest.h>

namespace {

TEST(NarrowChoiceBox, AChoiceTooWideIsShownShortenedWholeInTheTipAndWholeInTheOpenList)
{
    const QStringList choices = {"On", "Temperatures", "Temp/Dew Point Spread"};
    CNarrowChoiceBox box(choices);
    box.resize(70, box.sizeHint().height());
    for (int chosen = 0; chosen < box.count(); ++chosen) {
        const QString text = box.itemText(chosen);
        SCOPED_TRACE(text.toStdString());
        box.setCurrentIndex(chosen);
        EXPECT_EQ(box.toolTip(), text);
        const QString shown = box.ShownText(text);
        if (box.fontMetrics().horizontalAdvance(text) < 40)
            EXPECT_EQ(shown, text);
        else
            EXPECT_TRUE(shown.endsWith(QChar(0x2026)) && text.startsWith(shown.chopped(1))) << shown.toStdString();
        const int openNeededPx = box.view()->sizeHintForIndex(box.model()->index(chosen, 0)).width();
        EXPECT_GE(box.view()->minimumWidth() - 2 * box.view()->frameWidth(), openNeededPx);
    }
    // A box the pilot types in shows the typed text as it is.
    box.setEditable(true);
    EXPECT_EQ(box.ShownText(choices.last()), choices.last());
}

} // namespace
