// Report parameter window of the monitor table and the road of its request: built
// from the cached report definition, checked, and sent on a temporary connection.
#include "monitor/tabelamonitor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimeEdit>

#include "admin/frmrelgruposveiculos.h"
#include "state/cliconf.h"
#include "core/sdebug.h"
#include "guidance/frmrelrotograma.h"
#include "link/tcpclient.h"
#include "admin/permissoes.h"
#include "monitor/frmrelatoriogrupopontosatual.h"
#include "monitor/frmrelatoriomotoristasembarcados.h"
#include "monitor/tabelamonitor_paineis.h"

namespace {

const QString FORMATO_DATA = QStringLiteral("dd/MM/yyyy");
const QString FORMATO_DATA_HORA = QStringLiteral("dd/MM/yyyy hh:mm:ss");

// One parameter item: kind, grid place and fields; false when it is not readable.
struct ItemParametro
{
    int tipo = -1;
    int linha = 0;
    int coluna = 0;
    QStringList campos;
};

bool lerItem(const QString& texto, ItemParametro* item)
{
    if (texto.size() < 8)
        return false;
    bool ok1 = false, ok2 = false, ok3 = false;
    item->tipo = texto.mid(0, 2).toInt(&ok1);
    item->linha = texto.mid(4, 2).toInt(&ok2);
    item->coluna = texto.mid(6, 2).toInt(&ok3);
    item->campos = texto.mid(8).split(QLatin1Char('|'));
    return ok1 && ok2 && ok3 && item->campos.size() >= 2;
}

// Days from the first to the second value, 0 when either does not read.
qint64 diasEntre(const QString& a, const QString& b, const QString& formato)
{
    const QDateTime ia = QDateTime::fromString(a, formato);
    const QDateTime ib = QDateTime::fromString(b, formato);
    if (!ia.isValid() || !ib.isValid())
        return 0;
    return ia.date().daysTo(ib.date());
}

// The row a list parameter sends: the current one while it is shown, else the first row
// shown. A filter hides rows, and a letter typed in the list can make a hidden one current.
const QListWidgetItem* itemEnviado(const QListWidget* lista)
{
    const QListWidgetItem* atual = lista->currentItem();
    if (atual && !atual->isHidden())
        return atual;
    for (int i = 0; i < lista->count(); ++i)
        if (!lista->item(i)->isHidden())
            return lista->item(i);
    return nullptr;
}

} // namespace

void tabelaMonitor::montarJanRelatorio(QAction* act)
{
    montarJanRelatorio(act, 0);
}

QWidget* tabelaMonitor::criarParametro(QDialog* janela, int tipo, const QStringList& campos, uint32_t reloid,
                                       int* contadorData, bool* recusada)
{
    const QString f0 = campos.value(0);
    const QString f1 = campos.value(1);
    const bool oculto = reloid == 14 || reloid == 16;
    const QDateTime agora = conf ? conf->getDataHoraAtual() : QDateTime::currentDateTime();
    switch (tipo) {
    case 0:
        return new QWidget(janela);
    case 1: {
        auto* l = new QLabel(tr(f0.toUtf8().constData()), janela);
        l->setVisible(!oculto);
        return l;
    }
    case 2: {
        auto* s = new QSpinBox(janela);
        const int minimo = f0.toInt();
        const int maximo = f1.toInt();
        s->setRange(minimo, maximo);
        if (campos.size() == 3)
            s->setValue(campos.at(2).toInt());
        else if (minimo < 10 && maximo > 10)
            s->setValue(10);
        s->setVisible(!oculto);
        return s;
    }
    case 3:
        return new QTextEdit(tr(f0.toUtf8().constData()), janela);
    case 4: {
        auto* d = new QDateEdit(janela);
        d->setDisplayFormat(QStringLiteral("dd/MM/yy"));
        if (reloid == 50) {
            d->setCalendarPopup(true);
            if (*contadorData == 0) {
                d->setDate(agora.date().addDays(-7));
                *contadorData = 1;
            } else {
                d->setDate(agora.date());
            }
        } else {
            d->setDate(agora.date().addMonths(-1));
        }
        return d;
    }
    case 5: {
        auto* t = new QTimeEdit(janela);
        const QTime pedida = QTime::fromString(f0.trimmed(), QStringLiteral("hh:mm:ss"));
        const QTime hoje = agora.time();
        t->setTime(f0.trimmed().isEmpty() || !pedida.isValid() || pedida > hoje ? hoje : pedida);
        return t;
    }
    case 6: {
        auto* dt = new QDateTimeEdit(janela);
        dt->setDisplayFormat(QStringLiteral("dd/MM/yy hh:mm"));
        dt->setCalendarPopup(true);
        dt->setDateTime(*contadorData == 1 ? agora : agora.addDays(-7));
        ++*contadorData;
        return dt;
    }
    case 7: {
        sComboEvento* c = novoCombo(f0.toInt(), janela);
        if (!c)
            *recusada = true;
        return c;
    }
    case 8:
        return novoList(f0.toInt(), janela);
    case 9: {
        bool ok = false;
        int maximo = f1.toInt(&ok);
        if (!ok || maximo == 0)
            maximo = 5;
        auto* p = new FrmRelGruposVeiculos(janela, conf, maximo);
        if (conf) {
            connect(conf, &cliConf::getLoginsOk, p, &FrmRelGruposVeiculos::getLoginsOk);
            connect(conf, &cliConf::carregarGrupoVeiculosOk, p, &FrmRelGruposVeiculos::carregarGrupoVeiculosOk);
            emit conf->getLogins(this);
            emit conf->carregarGrupoVeiculos(this, 1);
        }
        return p;
    }
    case 10: {
        auto* p = new frmRelEmbarqueRotograma(janela, conf);
        connect(p, &frmRelEmbarqueRotograma::getLayoutRotograma, this, &tabelaMonitor::cmdGetLayoutRotograma);
        connect(this, &tabelaMonitor::getLayoutRotogramaOK, p, &frmRelEmbarqueRotograma::getLayoutRotogramaOk);
        p->carregarClientes();
        return p;
    }
    case 11: {
        auto* p = new frmRelAlteracoes(janela, conf);
        p->carregarCombos();
        return p;
    }
    case 12: {
        QLineEdit* l = novoLine(janela);
        l->setFixedHeight(23);
        connect(l, &QLineEdit::textChanged, this, &tabelaMonitor::motorista_textChanged);
        return l;
    }
    default:
        return nullptr;
    }
}

void tabelaMonitor::lerParametro(int tipo, QWidget* w, QStringList* valores)
{
    switch (tipo) {
    case 2:
        *valores << QString::number(static_cast<QSpinBox*>(w)->value());
        break;
    case 3:
        *valores << static_cast<QTextEdit*>(w)->toPlainText();
        break;
    case 4:
        *valores << static_cast<QDateEdit*>(w)->date().toString(FORMATO_DATA);
        break;
    case 5:
        *valores << static_cast<QTimeEdit*>(w)->time().toString(QStringLiteral("hh:mm:ss"));
        break;
    case 6: {
        const QString local = static_cast<QDateTimeEdit*>(w)->dateTime().toString(FORMATO_DATA_HORA);
        *valores << (conf ? conf->converterHorarioLocalServidor(local, FORMATO_DATA_HORA) : local);
        break;
    }
    case 7: {
        auto* c = static_cast<QComboBox*>(w);
        *valores << c->currentData().toString();
        break;
    }
    case 8: {
        const QListWidgetItem* atual = itemEnviado(static_cast<QListWidget*>(w));
        *valores << QString::number(atual ? atual->data(Qt::UserRole).toInt() : 0);
        break;
    }
    case 9: {
        auto* p = static_cast<FrmRelGruposVeiculos*>(w);
        *valores << p->getFiltro() << p->getIdsSelecionados();
        break;
    }
    case 10: {
        auto* p = static_cast<frmRelEmbarqueRotograma*>(w);
        *valores << p->getUsuario() << p->getVeiculosSelecionados() << p->getLayoutsSelecionados();
        break;
    }
    case 11: {
        auto* p = static_cast<frmRelAlteracoes*>(w);
        *valores << p->getEmpresa() << p->getRegistro();
        break;
    }
    default:
        break;
    }
}

QString tabelaMonitor::verificarRelatorio(uint32_t reloid, const QStringList& valores) const
{
    const QString prefixo = tr("Não foi possível gerar o relatório. \n");
    if (reloid == 49 || reloid == 51) {
        if (valores.value(3).split(QLatin1Char(';')).size() > 15)
            return prefixo + tr("Limite de veiculos é 15.");
        if (valores.value(4).split(QLatin1Char(';')).size() > 15)
            return prefixo + tr("Limite de layouts é 15.");
    }
    static const QList<uint32_t> TRINTA_E_UM{11, 23, 47, 48, 49, 50, 51, 53};
    if (TRINTA_E_UM.contains(reloid)) {
        const QString formato = reloid == 50 ? FORMATO_DATA : FORMATO_DATA_HORA;
        if (diasEntre(valores.value(0), valores.value(1), formato) > 31)
            return prefixo + tr("Limite de dias para geração do relatório é 31 dias.");
    }
    if (reloid == 45) {
        const QDateTime inicio = QDateTime::fromString(valores.value(0), FORMATO_DATA_HORA);
        if (inicio.isValid() && inicio.addMonths(6) < QDateTime::currentDateTime())
            return prefixo + tr("Limite de tempo para geração do relatório é 6 meses.");
    }
    if (reloid == 50 && valores.value(2) == QLatin1String("0") && valores.value(3) == QLatin1String("0"))
        return prefixo + tr(" Selecione um grupo de motoristas.");
    return QString();
}

void tabelaMonitor::montarJanRelatorio(QAction* act, uint32_t veioid)
{
    SDEBUG(1, " %s\n", " > montarJanRelatorio()");
    const QStringList definicao = act && conf ? conf->getRelatorio(act->data().toUInt()) : QStringList();
    if (definicao.size() < 8) {
        QMessageBox::critical(this, tr("Erro"), tr("Relatório inexistente!"));
        return;
    }
    const uint32_t reloid = act->data().toUInt();
    // Each window starts with both driver flags reset.
    todosMotoristasPrimeiro = reloid == 45 || reloid == 50;
    excluirMotoristasGenericos = reloid == 43;

    const uint32_t comando = definicao.at(6).toUInt();
    if (comando != 0) {
        if (comando == 15)
            relatorioPosicoesDoVeiculo(veioid);
        else if (comando == 218)
            emit getLayoutGruposPontoAtual(this, veioid);
        else if (comando == 222)
            recuperaRelatorioMotoristasEmbarcados(veioid);
        else
            emit executarComando(this, static_cast<uint16_t>(comando), veioid);
        return;
    }

    // Every item must read before anything is built.
    QList<ItemParametro> itens;
    for (const QString& texto : definicao.at(2).split(QLatin1Char(','))) {
        if (texto.isEmpty())
            continue;
        ItemParametro item;
        if (!lerItem(texto, &item)) {
            QMessageBox::critical(this, tr("Erro"), tr("Relatório inexistente!"));
            return;
        }
        itens << item;
    }

    const QString titulo = definicao.at(1);
    QPointer<QDialog> janela = new QDialog(this);
    auto* grade = new QGridLayout(janela);
    janela->setWindowTitle(titulo);
    janela->setWindowIcon(QIcon(QStringLiteral(":/main/imagens/") + definicao.at(3)));

    QList<int> tipos;
    QList<QWidget*> widgets;
    int contadorData = 0;
    int linha = 0;
    for (const ItemParametro& item : itens) {
        if (item.tipo < 0 || item.tipo > 12) {
            SDEBUG(1, " %s\n", "Objeto desconhecido!");
            continue;
        }
        bool recusada = false;
        QWidget* w = criarParametro(janela, item.tipo, item.campos, reloid, &contadorData, &recusada);
        if (recusada) {
            QMessageBox::warning(this, tr("Atenção"),
                                 tr("Carregando cadastro de Motoristas. Tente novamente em alguns instantes!"));
            delete janela;
            return;
        }
        if (item.tipo == 8 && item.linha == 3 && item.coluna == 1) {
            w->setMinimumHeight(100);
            listaMotoristas = static_cast<QListWidget*>(w);
        }
        tipos << item.tipo;
        widgets << w;
        linha = item.linha;
        if (item.tipo >= 9 && item.tipo <= 11)
            grade->addWidget(w, item.linha, item.coluna, 1, -1);
        else
            grade->addWidget(w, item.linha, item.coluna);
    }

    // Format row.
    grade->addWidget(new QLabel(tr("Formato"), janela), linha + 1, 0);
    auto* formato = new QComboBox(janela);
    static const struct
    {
        int bit;
        const char* texto;
        const char* icone;
    } FORMATOS[] = {{1, QT_TR_NOOP("html"), "rel_html.png"},
                    {2, QT_TR_NOOP("pdf"), "rel_pdf.png"},
                    {4, QT_TR_NOOP("csv"), "rel_csv.png"},
                    {8, QT_TR_NOOP("Google Earth"), "earth.png"},
                    {16, QT_TR_NOOP("Posições"), "criar_rota_pontos_atuais.png"}};
    const uint32_t reltipo = definicao.at(4).toUInt();
    for (const auto& f : FORMATOS)
        if (reltipo & uint32_t(f.bit))
            formato->addItem(QIcon(QStringLiteral(":/main/imagens/") + QLatin1String(f.icone)), tr(f.texto), f.bit);
    grade->addWidget(formato, linha + 1, 1);

    PaineisJornada paineis;
    QComboBox* comandoRel = nullptr;
    if (reloid == 43 || reloid == 45 || reloid == 47 || reloid == 48 || reloid == 50) {
        criarPaineisJornada(janela, grade, reloid, &linha, &paineis);
    } else if (reloid == 15) {
        grade->addWidget(new QLabel(tr("Comando"), janela), linha + 1, 2);
        comandoRel = new QComboBox(janela);
        const dadosVeiculo v = veioid && conf ? conf->getVeiculo(veioid) : dadosVeiculo();
        for (const auto& c : comandosRelatorio(v.getEquipModelo(), v.getEquipClasse(), v.getVeisatelital()))
            comandoRel->addItem(c.first, c.second);
        comandoRel->setCurrentIndex(comandoRel->findData(0));
        grade->addWidget(comandoRel, linha + 1, 3);
    }

    auto* ok = new QPushButton(QIcon(QStringLiteral(":/main/imagens/ok.png")), tr("&Ok"), janela);
    auto* cancelar = new QPushButton(QIcon(QStringLiteral(":/main/imagens/cancelar.png")), tr("&Cancelar"), janela);
    connect(ok, &QPushButton::clicked, janela.data(), &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, janela.data(), &QDialog::reject);
    grade->addWidget(ok, linha + 2, 2);
    grade->addWidget(cancelar, linha + 2, 3);

    const bool confirmado = janela->exec() == QDialog::Accepted;
    if (!janela)
        return;

    QStringList valores;
    for (int i = 0; i < tipos.size(); ++i)
        lerParametro(tipos.at(i), widgets.at(i), &valores);
    if (paineis.presentes)
        lerPaineisJornada(reloid, conf && conf->isLoginGerenciadora(), paineis, &valores);
    if (comandoRel)
        valores << comandoRel->currentData().toString();
    const uint8_t codigoFormato = static_cast<uint8_t>(formato->currentData().toUInt());
    listaMotoristas = nullptr;
    tbJornada = nullptr;
    delete janela;
    if (!confirmado)
        return;
    const QString strV(valores.size(), QLatin1Char('s'));

    const QString falha = verificarRelatorio(reloid, valores);
    if (!falha.isEmpty()) {
        QMessageBox::information(this, titulo, falha, QMessageBox::Ok);
        montarJanRelatorio(act, veioid);
        return;
    }
    if (reloid == 50) {
        QMessageBox pergunta(QMessageBox::Question, tr("Não há dados calculados para os parâmetros"),
                             tr("Não há dados calculados para os parâmetros, o tempo para geração do relatório "
                                "poderá elevado. Deseja continuar?"),
                             QMessageBox::NoButton, this);
        QPushButton* sim = pergunta.addButton(tr("&Sim"), QMessageBox::YesRole);
        pergunta.addButton(tr("&Não"), QMessageBox::NoRole);
        pergunta.setDefaultButton(sim);
        pergunta.exec();
        if (pergunta.clickedButton() != sim) {
            montarJanRelatorio(act, veioid);
            return;
        }
    }
    reportGetRelatorio(reloid, veioid, strV, valores, codigoFormato);
}

void tabelaMonitor::reportGetRelatorio(uint32_t reloid, uint32_t veioid, QString strV, QStringList strlValores,
                                       uint8_t reltipo)
{
    pedidoRelatorio.reloid = reloid;
    pedidoRelatorio.veioid = veioid;
    pedidoRelatorio.strV = strV;
    pedidoRelatorio.valores = strlValores;
    pedidoRelatorio.formato = reltipo;
    pedidoRelatorio.tipo = 1;
    emit report(this);
}

void tabelaMonitor::reportGetUltimaImagem()
{
    // The vehicle selected now: another row may be selected when the connection comes.
    pedidoRelatorio.veioidImagem = getVeioidAtual();
    pedidoRelatorio.tipo = 2;
    emit report(this);
}

void tabelaMonitor::reportOk(uint16_t nrTicket, tcpClient* client)
{
    SDEBUG(1, " %s\n", " > reportOk()");
    if (!conf || !client || conf->getComando(nrTicket).solicitante != this)
        return;
    SDEBUG(1, " %s\n", "continuando");
    if (pedidoRelatorio.tipo == 1)
        client->getRelatorio2(this, pedidoRelatorio.reloid, pedidoRelatorio.veioid, pedidoRelatorio.strV,
                              pedidoRelatorio.valores, pedidoRelatorio.formato);
    else if (pedidoRelatorio.tipo == 2)
        client->getUltimaImagem(this, pedidoRelatorio.veioidImagem, 0);
    else
        return;
    emit conf->enviarRastreabilidade(this, pedidoRelatorio.reloid, QStringLiteral("EXIBIR"));
}
