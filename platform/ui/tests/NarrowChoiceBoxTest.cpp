// A drop-down list in a column too narrow for its longest choices: the
// chosen text is drawn shortened and is whole in the tip, whichever is
// chosen, and the open list shows every choice whole, where a plain list
// of the same width cuts them.

#include "CutTexts.h"
#include "NarrowChoiceBox.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(NarrowChoiceBox, AChoiceTooWideIsShownShortenedWholeInTheTipAndWholeInTheOpenList)
{
    const QStringList choices = {"On", "Temperatures", "Temp/Dew Point Spread"};
    QWidget pane;
    pane.resize(80, 40);
    auto* box = new CNarrowChoiceBox(choices, &pane);
    box->setGeometry(0, 0, 70, box->sizeHint().height());
    pane.setAttribute(Qt::WA_DontShowOnScreen);
    pane.show();
    for (int chosen = 0; chosen < box->count(); ++chosen) {
        const QString text = box->itemText(chosen);
        SCOPED_TRACE(text.toStdString());
        box->setCurrentIndex(chosen);
        EXPECT_EQ(box->toolTip(), text);
        const QString shown = box->ShownText(text);
        if (text == "On")
            EXPECT_EQ(shown, text);
        else
            EXPECT_TRUE(shown.endsWith(QChar(0x2026)) && text.startsWith(shown.chopped(1))) << shown.toStdString();
    }
    EXPECT_EQ(CutTexts(pane), std::vector<std::string>{});

    // A plain list as narrow cuts them, closed and open.
    box->hide();
    auto* plain = new QComboBox(&pane);
    plain->addItems(choices);
    plain->setGeometry(0, 0, 70, box->height());
    plain->show();
    EXPECT_EQ(CutTexts(pane).size(), 2u);

    // A box the pilot types in shows the typed text as it is.
    box->setEditable(true);
    EXPECT_EQ(box->ShownText(choices.last()), choices.last());
}

} // namespace
