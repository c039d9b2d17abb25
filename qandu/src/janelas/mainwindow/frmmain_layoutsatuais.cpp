// Layouts currently on a vehicle: the Zolb and AVL choosers, the Kx71 cycle of layout
// window and forms, the Qb900 action layout, and the Wrp8 keyboard layouts and their cache.
#include "mainwindow/frmmain.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "state/cliconf.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "keypad/frmenviarformulariokx71.h"
#include "keypad/frmenviarformulariozolb.h"
#include "keypad/frmlayoutatualwrp8.h"
#include "keypad/frmlayoutembarcado.h"
#include "monitor/tabelamonitor.h"
#include "onboardareas/frmrelatorioacaoembarcadaymr.h"

namespace {

// The chooser of the Zolb and AVL layouts: the layout's name, its entries, the
// accepting button and "&Fechar".
struct Escolha
{
    QDialog janela;
    QListWidget* lista;

    Escolha(QWidget* pai, const QString& placa, const QString& nome, const QStringList& itens,
            const QString& textoAceitar)
        : janela(pai)
    {
        janela.setWindowTitle(placa + QStringLiteral(" - ") + nome);
        auto* grade = new QGridLayout(&janela);
        auto* rotulo = new QLabel(frmMain::tr("Layout embarcado") + QStringLiteral(": ") + nome, &janela);
        rotulo->setTextFormat(Qt::PlainText);
        lista = new QListWidget(&janela);
        lista->addItems(itens);
        auto* aceitar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), textoAceitar, &janela);
        aceitar->setObjectName(QStringLiteral("btnAceitar"));
        aceitar->setDefault(true);
        auto* fechar =
            new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), frmMain::tr("&Fechar"), &janela);
        fechar->setObjectName(QStringLiteral("btnFechar"));
        grade->addWidget(rotulo, 0, 0, 1, 2);
        grade->addWidget(lista, 1, 0, 1, 2);
        grade->addWidget(aceitar, 2, 0);
        grade->addWidget(fechar, 2, 1);
        QObject::connect(aceitar, &QPushButton::clicked, &janela, &QDialog::accept);
        QObject::connect(fechar, &QPushButton::clicked, &janela, &QDialog::reject);
    }
};

// "F<page>M<position>: <title>" of a Zolb macro text.
QString textoMacroZolb(const QString& macro)
{
    const int f = macro.mid(0, 2).toInt();
    const int m = macro.mid(2, 2).toInt();
    const QStringList partes = macro.split(QLatin1Char(':'));
    const QString titulo = partes.size() > 2 ? partes.at(1) : QString();
    return QStringLiteral("F%1M%2: ").arg(f).arg(m) + titulo;
}

// The macro texts between braces of a Zolb configuration, in order.
QStringList macrosZolb(const QString& configuracao)
{
    QStringList macros;
    for (const QString& parte : configuracao.split(QLatin1Char('{'))) {
        const int fim = parte.indexOf(QLatin1Char('}'));
        const QString macro = fim < 0 ? QString() : parte.left(fim).trimmed();
        if (!macro.isEmpty())
            macros << macro;
    }
    return macros;
}

} // namespace

void frmMain::getLayoutZolbAtualOk(uint16_t nrTicket, uint32_t oid, QString nome, QString configuracao)
{
    SDEBUG(8, " %s\n", "getLayoutZolbAtualOk()");
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.solicitante != tbMonitor)
        return;
    const dadosVeiculo vei = conf->getVeiculo(pedido.dados.toUInt());
    if (oid == 0) {
        popupTitulos.append(tr("Layout Zolb"));
        popupTextos.append(tr("Nenhum layout Zolb embarcado no ve\u00ed\u00ad" "culo %1.").arg(vei.getVeiplaca()));
        return;
    }
    const QStringList macros = macrosZolb(configuracao);
    QStringList itens;
    for (const QString& macro : macros)
        itens << textoMacroZolb(macro);
    // The chooser runs once the answer's receive pass has ended, until it is closed.
    const QString aceitar = tr("&Abrir formulário");
    filaCaixas::janelaDepois(this, [this, vei, nome, itens, macros, oid, aceitar] {
        Escolha escolha(this, vei.getVeiplaca(), nome, itens, aceitar);
        while (escolha.janela.exec() == QDialog::Accepted) {
            const int linha = escolha.lista->currentRow();
            if (linha < 0)
                continue;
            const QString texto = itens.at(linha);
            const QString titulo = texto.mid(texto.indexOf(QLatin1Char(':')) + 2);
            frmEnviarFormularioZolb formulario(vei.getVeiplaca(), titulo, macros.at(linha), nullptr);
            if (formulario.exec() == QDialog::Accepted)
                emit enviarFormularioZolb(&escolha.janela, vei.getVeioid(), oid, formulario.mensagem);
        }
    });
}

void frmMain::getLayoutAtualAvlOk(uint16_t nrTicket, uint32_t oid, QString nome, QStringList lsttodas)
{
    SDEBUG(8, " %s\n", "getLayoutAtualAvlOk()");
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.solicitante != tbMonitor)
        return;
    const dadosVeiculo vei = conf->getVeiculo(pedido.dados.toUInt());
    if (oid == 0) {
        popupTitulos.append(tr("Layout AVL"));
        popupTextos.append(tr("Nenhum layout AVL embarcado no ve\u00ed\u00ad" "culo %1.").arg(vei.getVeiplaca()));
        return;
    }
    // The chooser runs once the answer's receive pass has ended, until it is closed.
    const QString aceitar = tr("&Enviar ao ve\u00ed\u00ad" "culo");
    filaCaixas::janelaDepois(this, [this, vei, nome, lsttodas, aceitar] {
        Escolha escolha(this, vei.getVeiplaca(), nome, lsttodas, aceitar);
        while (escolha.janela.exec() == QDialog::Accepted) {
            const int linha = escolha.lista->currentRow();
            if (linha >= 0)
                emit enviarFormularioAvl(this, vei.getVeioid(), static_cast<uint8_t>(linha));
        }
    });
}

// The Kx71 cycle: layout window, macro asked, form, layout window again, until the
// layout window is closed.
void frmMain::getLayoutAtualMacroKx71Ok(uint16_t ticketAtual, uint32_t, QString nome, QList<QStringList> lsttodas,
                                        char embStatus, QString embDtStatus)
{
    SDEBUG(8, " %s\n", "getLayoutAtualMacroKx71Ok()");
    const stComando pedido = conf->getComando(ticketAtual);
    if (pedido.solicitante != tbMonitor)
        return;
    const dadosVeiculo vei = conf->getVeiculo(pedido.dados.toUInt());
    layoutEmbarcado->setWindowTitle(vei.getVeiplaca() + QStringLiteral(" - ") + nome);
    layoutEmbarcado->setWindowFlags(layoutEmbarcado->windowFlags() | Qt::WindowMinMaxButtonsHint);
    layoutEmbarcado->setNomeLayout(tr("Layout embarcado:") + QLatin1Char(' ') + nome);
    layoutEmbarcado->limparMacros();
    layoutEmbarcado->setStatusEmbarque(embStatus, embDtStatus);
    QStringList ids;
    for (const QStringList& linha : lsttodas) {
        SDEBUG(8, " %s\n", qPrintable(linha.value(3)));
        if (linha.value(5).toInt() == 0 && !linha.value(1).isEmpty()) {
            ids << linha.value(3);
            layoutEmbarcado->adicionarMacro(linha.value(8));
        }
    }
    layoutEmbarcado->setMacros(ids);
    // The layout window runs once the answer's receive pass has ended.
    filaCaixas::janelaDepois(this, [this, lsttodas, vei] { abrirMacroLayoutEmbarcado(lsttodas, vei); });
}

void frmMain::abreLayoutEmbarcadoOk(const QList<QStringList>& lsttodas, dadosVeiculo vei)
{
    abrirMacroLayoutEmbarcado(lsttodas, vei);
}

// Runs the layout window; a chosen macro is asked of the service for the current form.
void frmMain::abrirMacroLayoutEmbarcado(const QList<QStringList>& lsttodas, const dadosVeiculo& vei)
{
    if (layoutEmbarcado->exec() != QDialog::Accepted)
        return;
    const uint32_t mtkxoid = static_cast<uint32_t>(layoutEmbarcado->getOidMacro());
    enviarFormularioKx71->setDados(mtkxoid, lsttodas, vei.getVeioid());
    emit getMacroKx71Atual(this, mtkxoid, vei.getVeioid());
}

void frmMain::getMacroKx71AtualOk(dadosMacroKx71 mtkx, uint16_t nrTicket)
{
    SDEBUG(8, " %s\n", "getMacroKx71AtualOk()");
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.solicitante != this)
        return;
    const dadosVeiculo vei = conf->getVeiculo(pedido.dados.toUInt());
    // The form runs once the answer's receive pass has ended; the layout window follows it.
    filaCaixas::janelaDepois(this, [this, mtkx, vei] {
        enviarFormularioKx71->setMacro(mtkx);
        if (enviarFormularioKx71->exec() == QDialog::Accepted)
            emit enviarFormularioMacroKx71(this, vei.getVeioid(), mtkx.getMtkxoid(),
                                           enviarFormularioKx71->getOidResposta(),
                                           enviarFormularioKx71->criarMensagem());
        // A fresh form window per form, so that one macro's inputs never pile up on the next.
        const QList<QStringList> linhas = enviarFormularioKx71->getListaCampos();
        const uint32_t mtkxoid = static_cast<uint32_t>(layoutEmbarcado->getOidMacro());
        delete enviarFormularioKx71;
        enviarFormularioKx71 = new frmEnviarFormularioKx71(this, conf);
        enviarFormularioKx71->setDados(mtkxoid, linhas, vei.getVeioid());
        emit abreLayoutEmbarcado(linhas, vei);
    });
}

void frmMain::getLayoutAcaoEmbarcadaAtualQb900Ok(uint16_t nrTicket, QList<QStringList> lstAcaoEmbarcada,
                                                 char embarqueStatus, QString dtEmbStatus)
{
    SDEBUG(8, " %s\n", "getLayoutAcaoEmbarcadaAtualQb900Ok()");
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.solicitante != tbMonitor)
        return;
    // The vehicle the report was asked for, kept with the ticket: the row may have moved since.
    relatorioAcaoEmbarcadaYmr->setVeioid(pedido.dados.toUInt());
    relatorioAcaoEmbarcadaYmr->setAcoesEmbarcadas(lstAcaoEmbarcada);
    relatorioAcaoEmbarcadaYmr->setStatusEmbarque(embarqueStatus, dtEmbStatus);
    relatorioAcaoEmbarcadaYmr->show();
}

// Every list answer rebuilds the Wrp8 layout cache; the keys go with it.
void frmMain::getLayoutWrp8Ok(uint16_t, QList<uint32_t> oids, QStringList nomes, QStringList logins)
{
    conf->apagarLayoutMacroWrp8();
    for (int i = 0; i < oids.size(); ++i)
        conf->inserirLayoutMacroWrp8(oids.at(i), nomes.value(i), logins.value(i));
}

// A key answer replaces the keys of the layout it names.
void frmMain::getDetalhesLayoutWrp8Ok(uint16_t, QStringList layouts, QStringList teclas, QStringList macros,
                                      QStringList textos)
{
    if (layouts.isEmpty())
        return;
    conf->apagarDetalheMacroWrp8(layouts.first().toUInt());
    for (int i = 0; i < teclas.size(); ++i)
        conf->inserirDetalheMacroWrp8(layouts.value(i).toUInt(), teclas.at(i).toUInt(), macros.value(i).toUInt(),
                                      textos.value(i));
}

void frmMain::getLayoutAtualWrp8Ok(uint32_t, QString nome, QList<uint32_t> teclas, QList<uint32_t> macros,
                                   QStringList textos)
{
    // Shown once the answer's receive pass has ended.
    filaCaixas::janelaDepois(this, [this, nome, teclas, macros, textos] {
        frmLayoutAtualWrp8 janela(this);
        janela.carregarLayout(nome, teclas, macros, textos);
        janela.exec();
    });
}
