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
#include "widgets/detalhependente.h"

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
// layout window is closed. Each answer runs a window of its own, titled with its vehicle,
// whatever other vehicle's window is open meanwhile.
void frmMain::getLayoutAtualMacroKx71Ok(uint16_t ticketAtual, uint32_t, QString nome, QList<QStringList> lsttodas,
                                        char embStatus, QString embDtStatus)
{
    SDEBUG(8, " %s\n", "getLayoutAtualMacroKx71Ok()");
    const stComando pedido = conf->getComando(ticketAtual);
    if (pedido.solicitante != tbMonitor)
        return;
    const dadosVeiculo vei = conf->getVeiculo(pedido.dados.toUInt());
    auto* janela = new frmLayoutEmbarcado(this, conf);
    janela->setWindowTitle(vei.getVeiplaca() + QStringLiteral(" - ") + nome);
    janela->setWindowFlags(janela->windowFlags() | Qt::WindowMinMaxButtonsHint);
    janela->setNomeLayout(tr("Layout embarcado:") + QLatin1Char(' ') + nome);
    janela->limparMacros();
    janela->setStatusEmbarque(embStatus, embDtStatus);
    QStringList ids;
    for (const QStringList& linha : lsttodas) {
        SDEBUG(8, " %s\n", qPrintable(linha.value(3)));
        if (linha.value(5).toInt() == 0 && !linha.value(1).isEmpty()) {
            ids << linha.value(3);
            janela->adicionarMacro(linha.value(8));
        }
    }
    janela->setMacros(ids);
    // The layout window runs once the answer's receive pass has ended.
    filaCaixas::janelaDepois(janela, [this, janela, lsttodas, vei] { abrirMacroLayoutEmbarcado(janela, lsttodas, vei); });
}

void frmMain::abreLayoutEmbarcadoOk(frmLayoutEmbarcado* janela, const QList<QStringList>& lsttodas, dadosVeiculo vei)
{
    abrirMacroLayoutEmbarcado(janela, lsttodas, vei);
}

// Runs the layout window; a chosen macro is asked of the service for the window's vehicle.
// A window closed, or whose request could not go, ends its cycle.
void frmMain::abrirMacroLayoutEmbarcado(frmLayoutEmbarcado* janela, const QList<QStringList>& lsttodas,
                                        const dadosVeiculo& vei)
{
    const QPointer<frmLayoutEmbarcado> guarda(janela);
    const bool aceita = janela->exec() == QDialog::Accepted;
    if (!guarda)
        return;
    if (!aceita) {
        janela->deleteLater();
        return;
    }
    const uint32_t mtkxoid = static_cast<uint32_t>(janela->getOidMacro());
    const int ticket = pedidos::emitir(conf, this, [&] { emit getMacroKx71Atual(this, mtkxoid, vei.getVeioid()); });
    if (ticket < 0) {
        janela->deleteLater();
        return;
    }
    ciclosKx71.insert(static_cast<uint16_t>(ticket), CicloKx71{janela, lsttodas});
}

void frmMain::getMacroKx71AtualOk(dadosMacroKx71 mtkx, uint16_t nrTicket)
{
    SDEBUG(8, " %s\n", "getMacroKx71AtualOk()");
    const stComando pedido = conf->getComando(nrTicket);
    if (pedido.solicitante != this || !ciclosKx71.contains(nrTicket))
        return;
    const CicloKx71 ciclo = ciclosKx71.take(nrTicket);
    if (!ciclo.janela)
        return;
    const dadosVeiculo vei = conf->getVeiculo(pedido.dados.toUInt());
    const QPointer<frmLayoutEmbarcado> janela = ciclo.janela;
    const QList<QStringList> linhas = ciclo.linhas;
    // The form runs once the answer's receive pass has ended; its layout window follows it.
    // A fresh form per macro, so that one macro's inputs never pile up on the next.
    filaCaixas::janelaDepois(janela, [this, janela, linhas, mtkx, vei] {
        frmEnviarFormularioKx71 formulario(this, conf);
        formulario.setDados(static_cast<uint32_t>(janela->getOidMacro()), linhas, vei.getVeioid());
        formulario.setMacro(mtkx);
        if (formulario.exec() == QDialog::Accepted)
            emit enviarFormularioMacroKx71(this, vei.getVeioid(), mtkx.getMtkxoid(), formulario.getOidResposta(),
                                           formulario.criarMensagem());
        if (janela)
            emit abreLayoutEmbarcado(janela, formulario.getListaCampos(), vei);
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

// A list answer, whoever asked it, replaces the cached Wrp8 layouts' names; the keys of the
// layouts it lists stay for the windows that read them (the alert editors).
void frmMain::getLayoutWrp8Ok(uint16_t, QList<uint32_t> oids, QStringList nomes, QStringList logins)
{
    conf->substituirLayoutsMacroWrp8(oids, nomes, logins);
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
