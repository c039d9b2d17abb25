// Free text to the vehicle's keypad terminal and the panic-test lamp.
#include "vehicle/frmveiculo.h"

#include <QMessageBox>
#include <QTextCursor>
#include <QTextEdit>

#include "state/cliconf.h"

namespace {

const int LINHAS_224 = 23;
const int COLUNAS_224 = 40;

} // namespace

void frmVeiculo::textoLivreChanged()
{
    if (conf->temAcessorioSerial(veioid, 224)) {
        QStringList linhas = txtTextoLivre->toPlainText().split(QLatin1Char('\n'));
        if (linhas.size() > LINHAS_224) {
            QMessageBox::information(this, tr("Erro de preenchimento"),
                                     tr("A mensagem pode ter no máximo 23 linhas.\nAtualmente ela esta com %1.\n"
                                        "Tente novamente!")
                                         .arg(linhas.size()),
                                     QMessageBox::Ok);
            return;
        }
        bool quebrou = false;
        for (QString& linha : linhas)
            if (linha.size() > COLUNAS_224) {
                linha.insert(COLUNAS_224, QLatin1Char('\n'));
                quebrou = true;
            }
        if (quebrou) {
            const int posicao = txtTextoLivre->textCursor().position();
            // Runs this slot again for the new text, which wraps what is still too long.
            txtTextoLivre->setPlainText(linhas.join(QLatin1Char('\n')));
            QTextCursor cursor = txtTextoLivre->textCursor();
            cursor.setPosition(qMin(posicao + 1, txtTextoLivre->toPlainText().size()));
            txtTextoLivre->setTextCursor(cursor);
        }
    }
    const QString texto = txtTextoLivre->toPlainText();
    if (texto.size() <= maxCaracteres) {
        qtdCaracteres = static_cast<uint16_t>(texto.size());
        lblCaracteres->setText(tr("Caracteres: ") + QString::number(texto.size()));
        textoLivreAnterior = texto;
        return;
    }
    txtTextoLivre->setPlainText(textoLivreAnterior);
    QMessageBox::information(this, windowTitle(),
                             tr("Limite de ") + QString::number(maxCaracteres) + tr(" caracteres excedido!"),
                             QMessageBox::Ok);
}

void frmVeiculo::cmdTextoLivreTeclado()
{
    QString texto = txtTextoLivre->toPlainText();
    if (conf->temAcessorioSerial(veioid, 224) || conf->temAcessorioSerial(veioid, 202)) {
        texto.remove(QLatin1Char('\r'));
        texto.replace(QLatin1Char('\n'), QChar(1));
    }
    if (texto.trimmed().isEmpty())
        QMessageBox::information(this, windowTitle(), tr("Deve ser digitado um texto para envio!"), QMessageBox::Ok);
    else
        emit textoLivreTeclado(this, veioid, texto);
    txtTextoLivre->clear();
    txtTextoLivre->setFocus();
}

void frmVeiculo::slot_estadoVeiculoPanicoTeste(uint32_t id, uint8_t panicoteste)
{
    if (id != veioid)
        return;
    lblPixmapPanicoTeste->setPixmap(QPixmap(panicoteste == 1 ? QStringLiteral(":/main/imagens/ativado.png")
                                                             : QStringLiteral(":/main/imagens/desativado.png")));
}
