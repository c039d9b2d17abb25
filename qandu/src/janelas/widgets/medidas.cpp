#include "widgets/medidas.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>

namespace {

// Space the line edit keeps on each side of its text, inside the frame.
constexpr int MARGEM_TEXTO = 2;

} // namespace

int larguraParaCaracteres(const QLineEdit* campo, int caracteres)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(campo);
    opcao.lineWidth = campo->hasFrame() ? campo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, campo) : 0;
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    const QMargins margens = campo->textMargins();
    // 'x' stands for a character, as in the line edit's own size hint.
    const QSize texto(campo->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('x'))) + 2 * MARGEM_TEXTO
                          + margens.left() + margens.right(),
                      campo->fontMetrics().height());
    return campo->style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, texto, campo).width();
}

void alargarColunasAosTitulos(QTableView* tabela)
{
    QHeaderView* cabecalho = tabela->horizontalHeader();
    for (int c = 0; c < cabecalho->count(); ++c) {
        if (cabecalho->isSectionHidden(c))
            continue;
        const int titulo = cabecalho->sectionSizeHint(c);
        if (cabecalho->sectionSize(c) < titulo)
            cabecalho->resizeSection(c, titulo);
    }
}
