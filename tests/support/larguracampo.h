#ifndef LARGURACAMPO_H
#define LARGURACAMPO_H

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

// Width in pixels left for the text of a line edit, measured as the line edit paints it.
inline int larguraDoTexto(const QLineEdit* campo)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(campo);
    opcao.lineWidth = campo->hasFrame() ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, campo) : 0;
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    const QRect r =
        campo->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, campo).marginsRemoved(campo->textMargins());
    return r.width() - 2 * 2;   // the line edit's own margin on each side of the text
}

#endif
