// Reference point from an occurrence, and the macro and free-text views.
#include "vehicle/sframeevento.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "core/sdebug.h"

namespace {

// Bit of the view mask that grants saving reference points.
constexpr uint64_t DIREITO_PONTO_REFERENCIA = uint64_t(1) << 6;

} // namespace

void sFrameEvento::criarPontoReferencia()
{
    for (;;) {
        SDEBUG(1, " %s\n", "criarPontoReferencia()");
        QTreeWidgetItem* item = treeEvento->currentItem();
        if (!item)
            return;
        const uint64_t ocooid = item->data(0, Qt::UserRole).toULongLong();
        if (ocooid == 0) {
            QMessageBox::information(nullptr, tr("Alerta"), tr("Deve ser selecionada uma ocorrência!"));
            return;
        }
        if (!conf || !(conf->permissaoVisualizacao & DIREITO_PONTO_REFERENCIA)) {
            QMessageBox::information(this, tr("Restrição"), tr("Permissão negada!"));
            return;
        }

        QDialog dialogo(this);
        dialogo.setWindowTitle(tr("Cria ponto de referência"));
        auto* vertical = new QVBoxLayout(&dialogo);
        auto* linha1 = new QHBoxLayout;
        auto* nome = new QLineEdit(&dialogo);
        nome->setObjectName(QStringLiteral("nome"));
        nome->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("(([a-z]|[A-Z]|[0-9]|[!?\\*\\.\\(\\)\\-_\\s])*)")), &dialogo));
        auto medida = [&dialogo](const char* objeto) {
            auto* s = new QSpinBox(&dialogo);
            s->setObjectName(QString::fromLatin1(objeto));
            s->setRange(60, 10000000);
            s->setValue(60);
            return s;
        };
        QSpinBox* altura = medida("altura");
        QSpinBox* largura = medida("largura");
        linha1->addWidget(new QLabel(tr("Nome:"), &dialogo));
        linha1->addWidget(nome);
        linha1->addWidget(new QLabel(tr("Altura:"), &dialogo));
        linha1->addWidget(altura);
        linha1->addWidget(new QLabel(tr("Largura:"), &dialogo));
        linha1->addWidget(largura);
        auto* linha2 = new QHBoxLayout;
        auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), &dialogo);
        auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), &dialogo);
        linha2->addStretch();
        linha2->addWidget(ok);
        linha2->addWidget(cancelar);
        linha2->addStretch();
        vertical->addLayout(linha1);
        vertical->addLayout(linha2);
        connect(ok, &QPushButton::clicked, &dialogo, &QDialog::accept);
        connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);

        if (dialogo.exec() != QDialog::Accepted)
            return;
        const QString porenome = nome->text().simplified();
        if (porenome.isEmpty())
            continue;
        emit inserirPontoReferenciaEvento(ocooid, porenome, static_cast<uint32_t>(altura->value()),
                                          static_cast<uint32_t>(largura->value()));
        return;
    }
}

namespace {

// "&Concluir" (the default) and "&Fechar", without an escape button; true on "&Concluir".
bool perguntarConclusao(QWidget* pai, const QString& titulo, const QString& texto, const QString& concluir,
                        const QString& fechar)
{
    QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::NoButton, pai);
    QPushButton* botaoConcluir = caixa.addButton(concluir, QMessageBox::AcceptRole);
    caixa.addButton(fechar, QMessageBox::AcceptRole);
    caixa.setDefaultButton(botaoConcluir);
    caixa.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    caixa.exec();
    return caixa.clickedButton() == botaoConcluir;
}

} // namespace

void sFrameEvento::verMacroZolb(dadosOcorrencia& oco)
{
    SDEBUG(1, " %s\n", "verMacroZolb()");
    SDEBUG(1, " %s\n", "visualizado");
    if (oco.ocodt_visualizado.isEmpty())
        emit atualizarOcorrenciaStatus(oco, STATUS_VISUALIZADO);
    const QString corpo = oco.ocotextomacro.isEmpty() ? oco.ocoeventoconf : oco.ocotextomacro;
    if (perguntarConclusao(this, descricao(oco.ocoeventoconf), descricao(corpo), tr("&Concluir"), tr("&Fechar"))) {
        emit atualizarOcorrenciaStatus(oco, STATUS_CONCLUIDO);
        SDEBUG(1, " %s\n", "verMacroZolb() concluido");
    }
}

void sFrameEvento::verMensagemLivre(dadosOcorrencia& oco)
{
    SDEBUG(1, " %s\n", "verMensagemLivre()");
    SDEBUG(1, " %s\n", "visualizado");
    if (oco.ocodt_visualizado.isEmpty())
        emit atualizarOcorrenciaStatus(oco, STATUS_VISUALIZADO);
    QString mensagem = descricao(oco.ocoeventoconf);
    if (mensagem.size() >= 12)
        mensagem = mensagem.mid(12);
    mensagem.replace(QLatin1String("<br>"), QLatin1String("\n"));
    if (perguntarConclusao(this, tr("Texto Livre"), mensagem, tr("&Concluir"), tr("&Fechar"))) {
        emit atualizarOcorrenciaStatus(oco, STATUS_CONCLUIDO);
        SDEBUG(1, " %s\n", "verMensagemLivre() concluido");
    }
}
