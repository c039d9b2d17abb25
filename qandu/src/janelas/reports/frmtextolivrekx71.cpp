#include "reports/frmtextolivrekx71.h"

#include <QMessageBox>
#include <QTextCursor>

#include "core/sdebug.h"

frmTextoLivreKx71::frmTextoLivreKx71(QWidget* parent, int32_t limite) : QDialog(parent), limite(limite)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    setupUi(this);
}

frmTextoLivreKx71::~frmTextoLivreKx71()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
}

int frmTextoLivreKx71::exec()
{
    tedtTextoLivre->setFocus();
    return QDialog::exec();
}

void frmTextoLivreKx71::avisarLinhas(int linhas)
{
    QMessageBox::information(
        this, tr("Erro de preenchimento"),
        tr("A mensagem pode ter no máximo 23 linhas.\nAtualmente ela esta com %1.\nTente novamente!").arg(linhas),
        QMessageBox::Ok);
}

void frmTextoLivreKx71::on_tedtTextoLivre_textChanged()
{
    QStringList partes = tedtTextoLivre->toPlainText().split(QLatin1Char('\n'));
    if (partes.size() > MAX_LINHAS) {
        avisarLinhas(partes.size());
        return;
    }
    bool quebrou = false;
    for (QString& parte : partes) {
        if (parte.size() > MAX_COLUNAS) {
            // A character outside the basic plane is never split: it starts the next line.
            const bool par = parte.at(MAX_COLUNAS - 1).isHighSurrogate() && parte.at(MAX_COLUNAS).isLowSurrogate();
            parte.insert(par ? MAX_COLUNAS - 1 : MAX_COLUNAS, QLatin1Char('\n'));
            quebrou = true;
        }
    }
    if (quebrou) {
        // Setting the text runs this handler again, which breaks what is still too long.
        const int posicao = tedtTextoLivre->textCursor().position();
        tedtTextoLivre->setPlainText(partes.join(QLatin1Char('\n')));
        QTextCursor cursor = tedtTextoLivre->textCursor();
        cursor.setPosition(qMin(posicao + 1, tedtTextoLivre->toPlainText().size()));
        tedtTextoLivre->setTextCursor(cursor);
    }
    atualizarContador();
}

void frmTextoLivreKx71::atualizarContador()
{
    const QString atual = tedtTextoLivre->toPlainText();
    if (atual.size() <= limite) {
        caracteres = atual.size();
        lblContador->setText(tr("Caracteres: ") + QString::number(caracteres));
        textoAnterior = atual;
        return;
    }
    tedtTextoLivre->setPlainText(textoAnterior);
    tedtTextoLivre->moveCursor(QTextCursor::End);
    QMessageBox::information(this, windowTitle(),
                             tr("Limite de ") + QString::number(limite) + tr(" caracteres excedido!"), QMessageBox::Ok);
}

void frmTextoLivreKx71::accept()
{
    QString atual = tedtTextoLivre->toPlainText();
    if (atual.size() > limite) {
        QMessageBox::information(this, tr("Erro de preenchimento"),
                                 tr("A mensagem pode ter no máximo ") + QString::number(limite)
                                     + tr(" caracteres.\nAtualmente ela esta com ") + QString::number(atual.size())
                                     + tr(".\nTente novamente!"),
                                 QMessageBox::Ok);
        return;
    }
    const int linhas = atual.split(QLatin1Char('\n')).size();
    if (linhas > MAX_LINHAS) {
        avisarLinhas(linhas);
        return;
    }
    atual.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Line feeds that end a full line were put in by the wrapping: the terminal wraps by itself.
    QString resultado;
    int coluna = 0;
    for (const QChar c : qAsConst(atual)) {
        if (c == QLatin1Char('\n')) {
            if (coluna < MAX_COLUNAS)
                resultado += c;
            coluna = 0;
        } else {
            resultado += c;
            ++coluna;
        }
    }
    texto = resultado;
    QDialog::accept();
}

QString frmTextoLivreKx71::getTexto()
{
    texto.remove(QLatin1Char('\r'));
    texto.replace(QLatin1Char('\n'), QChar(0x0001));
    return texto;
}
