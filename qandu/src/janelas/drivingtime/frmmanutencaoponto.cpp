#include "drivingtime/frmmanutencaoponto.h"

#include <QHash>
#include <QLocale>
#include <QMessageBox>
#include <QSplashScreen>

#include <algorithm>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/filacaixas.h"
#include "core/sdebug.h"
#include "drivers/frmcadausencia.h"
#include "drivingtime/frmupdatesponto.h"
#include "ui_frmManutencaoPonto.h"
#include "widgets/detalhependente.h"
#include "widgets/esperagravacao.h"

std::function<QDateTime()> frmManutencaoPonto::relogio = [] { return QDateTime::currentDateTime(); };

namespace {

const QString FORMATO_DATA_HORA = QStringLiteral("dd/MM/yyyy HH:mm:ss");
const QString FORMATO_DATA = QStringLiteral("dd/MM/yyyy");
const int LINHA_SEPARADOR = -1;
// More than this after a stop starts a new working stretch.
const qint64 SEGUNDOS_NOVA_JORNADA = 25200;
const int32_t TIPO_INICIO = 4;
const int32_t TIPO_FIM = 7;
const int32_t TIPO_PARADA = 9;
// Saves and deletes of a time-clock event and of an absence, sent by their editors.
const QString TIPO_AJUSTE_PONTO = QStringLiteral("ajustePonto");
const QString TIPO_AUSENCIA = QStringLiteral("ausencia");
// A driver's delete accepted by the service.
const QString TIPO_MOTORISTA = QStringLiteral("motorista");

QTableWidgetItem* celula(QTableWidgetItem* item, int32_t linha)
{
    item->setData(Qt::UserRole, linha);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

void doisAlgarismos(QChar*& p, int v)
{
    *p++ = QLatin1Char(char('0' + v / 10));
    *p++ = QLatin1Char(char('0' + v % 10));
}

// The date-time as QDateTime::toString writes it in FORMATO_DATA_HORA, composed at once when
// the system locale writes plain digits and the year has four.
QString textoDataHora(const QDateTime& dataHora)
{
    const QDate data = dataHora.date();
    if (!dataHora.isValid() || data.year() < 1000 || data.year() > 9999
        || QLocale::system().zeroDigit() != QLatin1Char('0'))
        return dataHora.toString(FORMATO_DATA_HORA);
    int ano = 0;
    int mes = 0;
    int dia = 0;
    data.getDate(&ano, &mes, &dia);
    const QTime hora = dataHora.time();
    QString texto(19, Qt::Uninitialized);
    QChar* p = texto.data();
    doisAlgarismos(p, dia);
    *p++ = QLatin1Char('/');
    doisAlgarismos(p, mes);
    *p++ = QLatin1Char('/');
    doisAlgarismos(p, ano / 100);
    doisAlgarismos(p, ano % 100);
    *p++ = QLatin1Char(' ');
    doisAlgarismos(p, hora.hour());
    *p++ = QLatin1Char(':');
    doisAlgarismos(p, hora.minute());
    *p++ = QLatin1Char(':');
    doisAlgarismos(p, hora.second());
    return texto;
}

// The first selected row of a table, -1 without selection.
int primeiraLinha(const QTableWidget* t)
{
    int linha = -1;
    for (const QTableWidgetItem* i : t->selectedItems())
        if (linha < 0 || i->row() < linha)
            linha = i->row();
    return linha;
}

QString periodo(const QDateTime& inicio, const QDateTime& fim, const QString& ate)
{
    const QLocale local = QLocale::system();
    return local.toString(inicio, QLocale::ShortFormat) + ate + local.toString(fim, QLocale::ShortFormat);
}

} // namespace

frmManutencaoPonto::ItemDataHora::ItemDataHora(const QDateTime& dataHora, int32_t linha)
    : QTableWidgetItem(textoDataHora(dataHora))
{
    setData(Qt::UserRole, linha);
}

bool frmManutencaoPonto::ItemDataHora::operator<(const QTableWidgetItem& outro) const
{
    return QDateTime::fromString(text(), FORMATO_DATA_HORA) < QDateTime::fromString(outro.text(), FORMATO_DATA_HORA);
}

frmManutencaoPonto::frmManutencaoPonto(QWidget* parent, uint32_t idMotorista, const QDateTime& dataInicial,
                                       const QDateTime& dataFinal, const QString& nomeMotorista, cliConf* conf)
    : QDialog(parent),
      nomeMotorista(nomeMotorista),
      idMotorista(int32_t(idMotorista)),
      dataInicial(dataInicial),
      dataFinal(dataFinal),
      ui(new Ui::frmManutencaoPonto),
      conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    ui->tabWidget->setCurrentWidget(ui->tabMntPonto);
    telaCarregando = new QSplashScreen(QPixmap(QStringLiteral(":main/imagens/loading.png")), Qt::WindowStaysOnTopHint);
    const QString titulo = nomeMotorista + tr(" de ") + periodo(dataInicial, dataFinal, tr(" até "));
    ui->lbTitulo->setText(titulo);
    ui->lbTituloAusencia->setText(titulo);

    connect(this, &frmManutencaoPonto::buscaMacroAjusteTempoDirecao, conf, &cliConf::buscaMacroAjusteTempoDirecao);
    connect(this, &frmManutencaoPonto::getAusencias, conf, &cliConf::getAusencias);
    connect(conf, &cliConf::getMacrosAjusteOk, this, &frmManutencaoPonto::getMacrosAjusteOk);
    connect(conf, &cliConf::getAusenciaOk, this, &frmManutencaoPonto::getAusenciaOk);
    connect(conf, &cliConf::closeLoadScreen, this, &frmManutencaoPonto::closeLoadScreen);
    // Editar and Excluir follow the current row, by mouse or keyboard.
    connect(ui->lstMascros, &QTableWidget::currentCellChanged, this, [this] { seguirLinhaAtual(); });
    // An adjustment or an absence accepted, here or in another window, is in its table only
    // once the list asked after it is in; until then, and while one is unanswered, the rows
    // wait. The lists are asked again when the editor open here closes, or at once.
    connect(conf->gravacoes(), &gravacoesPendentes::terminada, this,
            [this](const QString& tipo, uint32_t, int resultado, uint16_t ticket) {
                if (resultado != gravacoesPendentes::Aceita || (tipo != TIPO_AJUSTE_PONTO && tipo != TIPO_AUSENCIA))
                    return;
                const bool ajuste = tipo == TIPO_AJUSTE_PONTO;
                (ajuste ? macrosVelhas : ausenciasVelhas) = true;
                // A list asked after the write and still unanswered is the one to wait for.
                int& pedido = ajuste ? ticketMacros : ticketAusencias;
                if (!pedidos::depois(pedido, ticket)) {
                    pedido = -1;
                    if (!editorAberto)
                        atualizarListas();
                }
                seguirLinhaAtual();
                seguirAusenciaAtual();
            });
    connect(conf->gravacoes(), &gravacoesPendentes::mudou, this, [this] {
        seguirLinhaAtual();
        seguirAusenciaAtual();
    });
    // The driver gone from the service: nothing more is written for it.
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo != TIPO_MOTORISTA || int32_t(id) != this->idMotorista)
            return;
        motoristaExcluido = true;
        ui->btnAdicionar->setEnabled(false);
        ui->btnAdicionarAusencia->setEnabled(false);
        seguirLinhaAtual();
        seguirAusenciaAtual();
    });
    atualizarListas();
}

frmManutencaoPonto::~frmManutencaoPonto()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete telaCarregando;
    delete ui;
}

const stMacroAjustes* frmManutencaoPonto::macroDaLinha(int linha) const
{
    const auto it = macrosPorLinha.constFind(linha);
    return it == macrosPorLinha.constEnd() ? nullptr : &it.value();
}

void frmManutencaoPonto::atualizarListas()
{
    ui->btnAdicionar->setEnabled(false);
    ticketAusencias = pedidos::emitir(
        conf, this, [this] { emit getAusencias(this, idMotorista, dataInicial.date(), dataFinal.date()); });
    pedirMacros();
    justificativas.clear();
    for (const stJustificativa& j : conf->getJustificativas())
        justificativas.insert(j.id, j);
}

void frmManutencaoPonto::pedirMacros()
{
    ui->btnAdicionar->setEnabled(false);
    ticketMacros = pedidos::emitir(
        conf, this, [this] { emit buscaMacroAjusteTempoDirecao(this, idMotorista, dataInicial, dataFinal); });
    telaCarregando->show();
    seguirLinhaAtual();
}

bool frmManutencaoPonto::aguardandoGravacao() const
{
    return macrosVelhas || conf->gravacoes()->pendenteTipo(TIPO_AJUSTE_PONTO);
}

bool frmManutencaoPonto::aguardandoAusencia() const
{
    return ausenciasVelhas || conf->gravacoes()->pendenteTipo(TIPO_AUSENCIA);
}

void frmManutencaoPonto::closeLoadScreen(QObject* solicitante)
{
    if (solicitante != this)
        return;
    telaCarregando->close();
}

void frmManutencaoPonto::inserirSeparador(int linha)
{
    // Four copies of one grey cell.
    QTableWidgetItem modelo(QString{});
    celula(&modelo, LINHA_SEPARADOR)->setBackground(QBrush(Qt::gray));
    for (int c = 0; c < 4; ++c)
        ui->lstMascros->setItem(linha, c, new QTableWidgetItem(modelo));
}

void frmManutencaoPonto::getMacrosAjusteOk(uint16_t ticket, QList<stMacroAjustes> lista)
{
    if (conf->getComando(ticket).solicitante != this)
        return;
    // The last events asked hold every adjustment accepted before them.
    if (int(ticket) == ticketMacros) {
        macrosVelhas = false;
        ticketMacros = -1;
    }
    for (QPushButton* b : {ui->btnEditar, ui->btnExcluir, ui->btnEditarAusencia, ui->btnExcluirAusencia})
        b->setEnabled(false);
    ausenciaEscolhida = false;
    macrosPorLinha.clear();
    QTableWidget* t = ui->lstMascros;
    t->clearContents();
    t->setRowCount(0);
    macros = lista;
    std::stable_sort(macros.begin(), macros.end());
    datasMacros.clear();
    if (macros.isEmpty()) {
        telaCarregando->close();
        const QString nome = conf->getNomeMotorista(idMotorista);
        // After the answer's receive pass; "Adicionar" comes back once the box is closed.
        const QString titulo = tr("Período: ") + periodo(dataInicial, dataFinal, tr(" até "));
        const QString texto = tr("O motorista \"%1\" não possui macros no período informado").arg(nome);
        filaCaixas::depois(this, [this, titulo, texto] {
            QMessageBox::critical(nullptr, titulo, texto, QMessageBox::Ok);
            ui->btnAdicionar->setEnabled(!motoristaExcluido);
        });
        return;
    }
    // Where each event goes: a separator before it, when a stop leaves a long gap; one after
    // every end. The table gets all its rows at once.
    QVector<bool> separadorAntes(macros.size());
    int linhas = 0;
    {
        QDateTime anterior;
        int32_t tipoAnterior = 0;
        for (int i = 0; i < macros.size(); ++i) {
            const stMacroAjustes& e = macros.at(i);
            separadorAntes[i] = tipoAnterior == TIPO_PARADA && anterior.secsTo(e.dataHora) > SEGUNDOS_NOVA_JORNADA;
            linhas += 1 + int(separadorAntes.at(i)) + int(int32_t(e.tipo) == TIPO_FIM);
            anterior = e.dataHora;
            tipoAnterior = int32_t(e.tipo);
        }
    }
    t->setUpdatesEnabled(false);
    t->setRowCount(linhas);
    datasMacros.reserve(macros.size());
    // The plates of the vehicles missing from the cache, each vehicle looked up once.
    QHash<uint32_t, bool> noCache;
    // Plain cells are copies of one, given their text and row.
    QTableWidgetItem modelo(QString{});
    celula(&modelo, 0);
    const auto celulaDe = [&modelo](const QString& texto, int32_t linha) {
        auto* item = new QTableWidgetItem(modelo);
        item->setText(texto);
        item->setData(Qt::UserRole, linha);
        return item;
    };
    int linha = 0;
    int32_t tipoAnterior = 0;
    for (int i = 0; i < macros.size(); ++i) {
        const stMacroAjustes& e = macros.at(i);
        datasMacros.append(e.dataHora);
        const int32_t tipo = int32_t(e.tipo);
        if (separadorAntes.at(i)) {
            inserirSeparador(linha++);
            tipoAnterior = 0;
        }
        const bool inicio =
            e.justificativa == 0 && (tipoAnterior == 0 || tipoAnterior == TIPO_FIM) && tipo == TIPO_INICIO;
        auto* dataHora = new ItemDataHora(e.dataHora, linha);
        dataHora->setFlags(dataHora->flags() & ~Qt::ItemIsEditable);
        t->setItem(linha, 0, dataHora);
        t->setItem(linha, 1, celulaDe(inicio ? tr("Inicio de Viagem") : e.macro, linha));
        auto naCache = noCache.find(e.veioid);
        if (naCache == noCache.end())
            naCache = noCache.insert(e.veioid, conf->getVeiculo(int32_t(e.veioid)).getVeioid() != 0);
        if (!naCache.value())
            placas.insert(QString::number(e.veioid), e.texto);
        t->setItem(linha, 2, celulaDe(e.texto, linha));
        const auto j = justificativas.constFind(int32_t(e.justificativa));
        const QString nomeJustificativa =
            e.justificativa != 0 && j != justificativas.constEnd() ? j->descricao : QString();
        t->setItem(linha, 3, celulaDe(nomeJustificativa, linha));
        tipoAnterior = tipo;
        macrosPorLinha.insert(macrosPorLinha.cend(), linha, e);
        ++linha;
        if (tipo == TIPO_FIM)
            inserirSeparador(linha++);
    }
    t->setUpdatesEnabled(true);
    ui->btnAdicionar->setEnabled(!motoristaExcluido);
    telaCarregando->close();
}

void frmManutencaoPonto::getAusenciaOk(uint16_t ticket, QList<stAusencia> lista)
{
    // Another window's list could lead to a change of another driver's absence.
    if (conf->getComando(ticket).solicitante != this)
        return;
    // The last absences asked hold every absence accepted before them.
    if (int(ticket) == ticketAusencias) {
        ausenciasVelhas = false;
        ticketAusencias = -1;
    }
    QTableWidget* t = ui->lstAusencia;
    t->clearContents();
    t->setRowCount(0);
    ausenciasPorLinha.clear();
    for (int r = 0; r < lista.size(); ++r) {
        const stAusencia& a = lista.at(r);
        t->insertRow(r);
        t->setItem(r, 0, celula(new QTableWidgetItem(a.justificativa), r));
        t->setItem(r, 1, celula(new QTableWidgetItem(a.inicio.toString(FORMATO_DATA)), r));
        t->setItem(r, 2, celula(new QTableWidgetItem(a.fim.toString(FORMATO_DATA)), a.id));
        ausenciasPorLinha.insert(r, a);
    }
    seguirAusenciaAtual();
}

void frmManutencaoPonto::seguirLinhaAtual()
{
    const bool evento = !motoristaExcluido && macroDaLinha(ui->lstMascros->currentRow()) != nullptr;
    const bool espera = evento && aguardandoGravacao();
    for (QPushButton* b : {ui->btnEditar, ui->btnExcluir}) {
        b->setEnabled(evento && !espera);
        b->setToolTip(espera ? esperaGravacao::texto() : QString());
    }
}

void frmManutencaoPonto::on_lstMascros_itemClicked(QTableWidgetItem*)
{
    seguirLinhaAtual();
}

void frmManutencaoPonto::on_lstAusencia_itemClicked(QTableWidgetItem* item)
{
    ausenciaEscolhida = item->data(Qt::UserRole).toInt() != LINHA_SEPARADOR;
    seguirAusenciaAtual();
}

void frmManutencaoPonto::seguirAusenciaAtual()
{
    const bool escolhida = ausenciaEscolhida && !motoristaExcluido;
    const bool espera = escolhida && aguardandoAusencia();
    for (QPushButton* b : {ui->btnEditarAusencia, ui->btnExcluirAusencia}) {
        b->setEnabled(escolhida && !espera);
        b->setToolTip(espera ? esperaGravacao::texto() : QString());
    }
}

void frmManutencaoPonto::abrirEditor(int modo, const stMacroAjustes& macro, const QDateTime& dataHora)
{
    if (motoristaExcluido)
        return;
    static const char* const titulos[] = {QT_TR_NOOP("Adicionar Ponto"), QT_TR_NOOP("Editar Ponto"),
                                          QT_TR_NOOP("Excluir Ponto")};
    frmUpdatesPonto editor(this, modo, idMotorista, conf, dataHora, int32_t(macro.idMacro), int32_t(macro.origem),
                           macro.macro, int32_t(macro.veioid), dataInicial, dataFinal, &placas, datasMacros,
                           macros);
    editor.setWindowTitle(tr(titulos[modo - 1]));
    if (executarEditor(editor) == QDialog::Accepted || macrosVelhas || ausenciasVelhas)
        atualizarListas();
}

int frmManutencaoPonto::executarEditor(QDialog& editor)
{
    editorAberto = true;
    const int r = editor.exec();
    editorAberto = false;
    return r;
}

void frmManutencaoPonto::on_btnAdicionar_clicked()
{
    ui->btnAdicionar->setFocus();
    abrirEditor(1, stMacroAjustes(), relogio());
}

void frmManutencaoPonto::editarMacro(int modo)
{
    // A separator, or a row with no event, is no choice either.
    // The rows do not hold an adjustment accepted or unanswered yet.
    if (aguardandoGravacao())
        return;
    const stMacroAjustes* macro = macroDaLinha(primeiraLinha(ui->lstMascros));
    if (!macro) {
        QMessageBox::information(this, tr("Editar Notificação"), tr("Favor selecione uma justificativa"),
                                 QMessageBox::Ok);
        return;
    }
    const stMacroAjustes escolhido = *macro;
    (modo == 2 ? ui->btnEditar : ui->btnExcluir)->setFocus();
    abrirEditor(modo, escolhido, escolhido.dataHora);
}

void frmManutencaoPonto::on_btnEditar_clicked()
{
    editarMacro(2);
}

void frmManutencaoPonto::on_btnExcluir_clicked()
{
    editarMacro(3);
}

void frmManutencaoPonto::on_btnFechar_clicked()
{
    reject();
}

void frmManutencaoPonto::abrirAusencia(int modo, const stAusencia& ausencia)
{
    if (motoristaExcluido)
        return;
    const bool nova = modo == 1;
    frmCadAusencia dialogo(this, conf, nova ? 0 : ausencia.id, nova ? QString() : ausencia.justificativa, int16_t(modo),
                           qint64(idMotorista), nova ? dataInicial.date() : ausencia.inicio,
                           nova ? dataFinal.date() : ausencia.fim);
    if (executarEditor(dialogo) == QDialog::Accepted || macrosVelhas || ausenciasVelhas)
        atualizarListas();
}

void frmManutencaoPonto::on_btnAdicionarAusencia_clicked()
{
    ui->btnAdicionarAusencia->setFocus();
    abrirAusencia(1, stAusencia());
}

void frmManutencaoPonto::editarAusencia(int modo)
{
    // The rows do not hold an absence accepted or unanswered yet.
    if (aguardandoAusencia())
        return;
    const auto it = ausenciasPorLinha.constFind(primeiraLinha(ui->lstAusencia));
    if (it == ausenciasPorLinha.constEnd()) {
        QMessageBox::information(this, modo == 2 ? tr("Editar Ausência") : tr("Excluir Ausencia"),
                                 tr("Favor selecione uma ausência"), QMessageBox::Ok);
        return;
    }
    abrirAusencia(modo, it.value());
}

void frmManutencaoPonto::on_btnEditarAusencia_clicked()
{
    editarAusencia(2);
}

void frmManutencaoPonto::on_btnExcluirAusencia_clicked()
{
    editarAusencia(3);
}

void frmManutencaoPonto::on_btnFecharAusencia_clicked()
{
    reject();
}
