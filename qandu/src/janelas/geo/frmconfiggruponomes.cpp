#include "geo/frmconfiggruponomes.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/filacaixas.h"
#include "geo/frmcadgrupomembros.h"
#include "widgets/esperagravacao.h"

QString juntarNomesGrupos(const QStringList& nomes)
{
    return nomes.join(QStringLiteral("@|@"));
}

namespace {

QString doisDigitos(const char* texto, int n)
{
    return QString::fromUtf8(texto) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

frmConfigGrupoNomes::frmConfigGrupoNomes(QWidget* parent, cliConf* conf, const DefConfigGrupo& def)
    : QDialog(parent), conf(conf), def(def)
{
    auto form = [&def](const char* t) { return QCoreApplication::translate(def.contextoForm, t); };
    setWindowTitle(form(def.titulo));
    setWindowIcon(QIcon(QString::fromLatin1(def.icone)));
    resize(400, 585);
    auto* principal = new QVBoxLayout(this);
    principal->setSpacing(6);
    principal->setContentsMargins(9, 9, 9, 9);
    auto* coluna = new QVBoxLayout;
    coluna->setSpacing(6);
    coluna->setContentsMargins(0, 0, 0, 0);
    principal->addLayout(coluna);
    for (int n = 1; n <= GRUPOS; ++n) {
        auto* e = new QLineEdit(doisDigitos(def.textoInicial, n), this);
        e->setObjectName(doisDigitos(def.prefixoCampo, n));
        e->setValidator(validadorNomeGrupo(this));
        e->setEnabled(n > 5);
        coluna->addWidget(e);
        campos << e;
    }
    coluna->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(6);
    botoes->setContentsMargins(0, 0, 0, 0);
    principal->addLayout(botoes);
    botoes->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnSalvar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/salvar.png")), tr("Salvar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    // Only names read from the service may be written back.
    btnSalvar->setEnabled(false);
    auto* btnCancelar =
        new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnCancelar);
    botoes->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    connect(btnSalvar, &QPushButton::clicked, this, &frmConfigGrupoNomes::salvar);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    if (conf)
        connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
                [this](const QString& tipo, uint32_t, int resultado, uint16_t ticket) {
                    if (tipo == QLatin1String(this->def.tipoGravacao))
                        gravacaoTerminada(ticket, resultado);
                });
}

frmConfigGrupoNomes::~frmConfigGrupoNomes() = default;

QString frmConfigGrupoNomes::tt(const char* texto) const
{
    return QCoreApplication::translate(def.contexto, texto);
}

void frmConfigGrupoNomes::abrir()
{
    if (!permissoes::permitir(conf ? conf->permissaoVisualizacao : 0, def.bit, def.recusa))
        return;
    // A save still unanswered: the names start from what it sent and Salvar waits for its
    // answer; the service's names from before it never come back into the fields.
    const QStringList enviados =
        conf ? conf->gravacoes()->enviado(QLatin1String(def.tipoGravacao), 0).toStringList() : QStringList();
    if (enviados.size() == GRUPOS) {
        mostrarNomes(enviados);
        if (!aguardandoGravacao) {
            aguardandoGravacao = true;
            dicaSalvar = btnSalvar->toolTip();
            btnSalvar->setToolTip(esperaGravacao::texto());
        }
        btnSalvar->setEnabled(false);
        QWidget::show();
        return;
    }
    pedirNomes();
}

void frmConfigGrupoNomes::mostrarNomes(const QStringList& nomes)
{
    campos.at(0)->setText(tt(def.fixo1));
    campos.at(1)->setText(tt(def.fixo2));
    for (int i = 2; i < 5; ++i)
        campos.at(i)->clear();
    for (int i = 5; i < GRUPOS; ++i)
        campos.at(i)->setText(nomes.value(i));
}

void frmConfigGrupoNomes::receber(uint16_t ticket, const QStringList& nomes)
{
    if (!conf || conf->getComando(ticket).solicitante != this)
        return;
    if (nomes.size() == GRUPOS) {
        mostrarNomes(nomes);
        btnSalvar->setEnabled(true);
    } else {
        btnSalvar->setEnabled(false);
        // After the answer's receive pass, so the connection keeps reading while it is open.
        const QString texto = tt(def.erroRecepcao);
        filaCaixas::depois(this, [this, texto] {
            QMessageBox::information(this, windowTitle(), texto, QMessageBox::Ok);
        });
    }
    QWidget::show();
}

void frmConfigGrupoNomes::gravacaoTerminada(uint16_t ticket, int resultado)
{
    if (aguardandoGravacao && !conf->gravacoes()->pendente(QLatin1String(def.tipoGravacao), 0)) {
        // The names on show started from what was sent: they stay, to save again.
        aguardandoGravacao = false;
        btnSalvar->setToolTip(dicaSalvar);
        btnSalvar->setEnabled(true);
    }
    if (int(ticket) != ticketGravacao)
        return;
    ticketGravacao = -1;
    // Opened again meanwhile, the window holds the operator's edit already.
    if (resultado == gravacoesPendentes::Aceita || isVisible())
        return;
    // The operator's names come back, to correct and save again.
    for (int i = 0; i < GRUPOS && i < nomesEnviados.size(); ++i)
        campos.at(i)->setText(nomesEnviados.at(i));
    btnSalvar->setEnabled(true);
    QWidget::show();
}

void frmConfigGrupoNomes::salvar()
{
    if (!btnSalvar->isEnabled())
        return;
    // The fixed groups go by their own names whatever the language shown.
    const char* fixos[] = {def.fixo1, def.fixo2};
    for (int i = 0; i < 2; ++i)
        if (campos.at(i)->text().isEmpty() || campos.at(i)->text() == tt(fixos[i]))
            campos.at(i)->setText(QString::fromUtf8(fixos[i]));
    QStringList nomes;
    for (int i = 0; i < GRUPOS; ++i) {
        if (def.preencherVazios && campos.at(i)->text().isEmpty())
            campos.at(i)->setText(tt(doisDigitos(def.textoInicial, i + 1).toUtf8().constData()));
        nomes << campos.at(i)->text();
    }
    const QString texto = juntarNomesGrupos(nomes);
    const int ticket =
        gravacao::enviar(conf, this, QLatin1String(def.tipoGravacao), 0, [&] { enviarNomes(texto); }, nomes);
    if (ticket >= 0) {
        ticketGravacao = ticket;
        nomesEnviados = nomes;
    }
    accept();
}
