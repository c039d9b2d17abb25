// Report parameter widgets of the monitor table: choice boxes and lists from the cache,
// the weekly working-hours table, the driving-time panels and the command box.
#include "monitor/tabelamonitor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/strotinaagendada.h"
#include "monitor/tabelamonitor_paineis.h"

namespace {

// Column of a name in the header row of a register read.
int colunaDe(const QList<QStringList>& linhas, const char* nome)
{
    return linhas.isEmpty() ? -1 : linhas.first().indexOf(QLatin1String(nome));
}

int familiaEventos(int modelo, int classe)
{
    if (modelo == 1 || modelo == 8 || modelo == 24 || modelo == 13 || modelo == 22 || modelo == 18)
        return 2;
    const bool m36 = modelo == 6 || modelo == 14 || modelo == 12;
    if ((classe == 41 || classe == 47) && (modelo == 3 || m36))
        return 4;
    if (m36 && classe == 34)
        return 4;
    if (classe == 103)
        return 7;
    return 1;
}

void adicionarEventos(cliConf* conf, int familia, const std::function<void(const QString&, const QString&)>& add)
{
    const QList<QStringList> linhas = conf->getEventos(familia);
    const int id = colunaDe(linhas, "eveoid");
    const int ev = colunaDe(linhas, "eveevento");
    for (int i = 1; i < linhas.size(); ++i)
        add(conf->montarDescricaoEvento(linhas.at(i).value(ev), false, false), linhas.at(i).value(id));
}

// Kinds of the records whose deletes the service accepted leave the boxes below.
const QString REGRA_ALERTA = QStringLiteral("regraAlerta");
const QString MOTORISTA = QStringLiteral("motorista");
const QString GRUPO_MOTORISTA = QStringLiteral("grupoMotorista");
const QString GRUPO_FERIADO = QStringLiteral("grupoFeriado");

bool doRegistro(const QVariant& dado, uint32_t id)
{
    return id != 0 && dado.toString() == QString::number(id);
}

// A record of tipo the service deleted is offered no more; when it was the choice, the
// box goes back to its first entry rather than to another record.
void ouvirExclusoes(cliConf* conf, QComboBox* c, const QString& tipo)
{
    QObject::connect(conf->gravacoes(), &gravacoesPendentes::excluido, c, [c, tipo](const QString& t, uint32_t id) {
        if (t != tipo)
            return;
        for (int i = c->count() - 1; i >= 0; --i) {
            if (!doRegistro(c->itemData(i), id))
                continue;
            const bool escolhido = i == c->currentIndex();
            c->removeItem(i);
            if (escolhido && c->count() > 0)
                c->setCurrentIndex(0);
        }
    });
}

void ouvirExclusoes(cliConf* conf, QListWidget* l, const QString& tipo)
{
    QObject::connect(conf->gravacoes(), &gravacoesPendentes::excluido, l, [l, tipo](const QString& t, uint32_t id) {
        if (t != tipo)
            return;
        for (int i = l->count() - 1; i >= 0; --i) {
            if (!doRegistro(l->item(i)->data(Qt::UserRole), id))
                continue;
            const bool escolhido = l->item(i) == l->currentItem();
            delete l->takeItem(i);
            if (!escolhido)
                continue;
            // The first entry shown, as when nothing was chosen.
            l->setCurrentItem(nullptr);
            for (int k = 0; k < l->count(); ++k)
                if (!l->item(k)->isHidden()) {
                    l->setCurrentItem(l->item(k));
                    break;
                }
        }
    });
}

QCheckBox* caixa(QWidget* pai, const char* texto, bool marcada = false)
{
    auto* c = new QCheckBox(tabelaMonitor::tr(texto), pai);
    c->setChecked(marcada);
    return c;
}

} // namespace

sComboEvento* tabelaMonitor::novoCombo(int tipo, QWidget* parent)
{
    auto* c = new sComboEvento(parent);
    connect(c, &QComboBox::textActivated, c, &sComboEvento::setToolTip);
    c->setMinimumContentsLength(20);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (!conf)
        return tipo == 4 ? nullptr : c;
    switch (tipo) {
    case 0: {
        const dadosVeiculo v = conf->getVeiculo(getVeioidAtual());
        const int modelo = getVeioidAtual() ? v.getEquipModelo() : 0;
        const int classe = getVeioidAtual() ? v.getEquipClasse() : 0;
        c->addItem(tr("Todos"), 0);
        adicionarEventos(conf, familiaEventos(modelo, classe),
                         [c](const QString& t, const QString& d) { c->addItem(t, d); });
        ouvirExclusoes(conf, c, REGRA_ALERTA);
        break;
    }
    case 1:
        c->addItem(tr("Todos"), 0);
        for (const QString& t : conf->getMensagensTeclado(-1))
            c->addItem(t, t);
        break;
    case 2:
        c->addItem(tr("Antes de uma semana"), 0);
        c->addItem(tr("Depois de uma semana"), 1);
        break;
    case 3:
        c->addItem(tr("Antes de 1 mês"), 0);
        c->addItem(tr("Depois de 1 mês"), 1);
        break;
    case 4: {
        const QList<QStringList> motoristas = conf->getMotoristas(false);
        if (motoristas.isEmpty())
            return nullptr;
        if (todosMotoristasPrimeiro) {
            c->addItem(tr("Todos"), 0);
            todosMotoristasPrimeiro = false;
        }
        for (const QStringList& m : motoristas) {
            if (excluirMotoristasGenericos && m.value(2).toInt() != 0)
                continue;
            c->addItem(m.value(1), m.value(0).toInt());
        }
        excluirMotoristasGenericos = false;
        ouvirExclusoes(conf, c, MOTORISTA);
        break;
    }
    case 5: {
        const QList<dadosVeiculo> veiculos = conf->getVeiculos();
        if (!veiculos.isEmpty())
            c->addItem(tr("Todas"), 0);
        for (const dadosVeiculo& v : veiculos)
            c->addItem(v.getPlaca(), static_cast<int>(v.getVeioid()));
        break;
    }
    case 6: {
        c->addItem(tr("Selecione um grupo de motoristas"), 0);
        const QList<QStringList> grupos = conf->getGrupoMotorista();
        const int id = colunaDe(grupos, "mogroid");
        const int nome = colunaDe(grupos, "mogrnome");
        for (int i = 1; i < grupos.size(); ++i)
            c->addItem(grupos.at(i).value(nome), grupos.at(i).value(id).toInt());
        ouvirExclusoes(conf, c, GRUPO_MOTORISTA);
        break;
    }
    case 8:
        c->addItem(tr("Todos"), 0);
        c->addItem(tr("Ativos"), 1);
        c->addItem(tr("Excluídos"), 2);
        break;
    default:
        break;
    }
    return c;
}

QListWidget* tabelaMonitor::novoList(int tipo, QWidget* parent)
{
    auto* l = new QListWidget(parent);
    auto adicionar = [l](const QString& texto, const QVariant& dado) {
        auto* item = new QListWidgetItem(texto, l);
        item->setData(Qt::UserRole, dado);
    };
    adicionar(tr("Todos"), 0);
    if (!conf)
        return l;
    if (tipo == 0) {
        adicionarEventos(conf, 3, adicionar);
        ouvirExclusoes(conf, l, REGRA_ALERTA);
    } else if (tipo == 1) {
        for (const QString& t : conf->getMensagensTeclado(-1))
            adicionar(t, t);
    } else if (tipo == 3) {
        for (const QStringList& m : conf->getMotoristas(false))
            adicionar(m.value(1), m.value(0));
        l->setCurrentRow(0);
        l->setObjectName(QStringLiteral("listaMotoristas"));
        listaMotoristas = l;
        ouvirExclusoes(conf, l, MOTORISTA);
    }
    return l;
}

QLineEdit* tabelaMonitor::novoLine(QWidget* parent)
{
    return new QLineEdit(parent);
}

QTableWidget* tabelaMonitor::novaTabelaJornada(const int32_t semana[7], QWidget* parent)
{
    auto* t = new QTableWidget(1, 8, parent);
    t->setFixedHeight(96);
    t->setFixedWidth(804);
    t->setHorizontalHeaderLabels({tr("Segunda"), tr("Terça"), tr("Quarta"), tr("Quinta"), tr("Sexta"), tr("Sábado"),
                                  tr("Domingo"), tr("Total de Horas")});
    for (int i = 0; i < 7; ++i)
        t->setItem(0, i, new QTableWidgetItem(semana[i] < 0 ? QStringLiteral("DSR")
                                                           : QTime(0, 0).addSecs(semana[i]).toString("hh:mm")));
    auto* total = new QTableWidgetItem(QStringLiteral("44:00"));
    total->setFlags(total->flags() & ~Qt::ItemIsEditable);
    t->setItem(0, 7, total);
    tbJornada = t;
    connect(t, &QTableWidget::itemChanged, this, &tabelaMonitor::on_tbJornada_itemChanged);
    return t;
}

QString tabelaMonitor::textoTabelaJornada(const QTableWidget* tabela)
{
    QStringList dias;
    for (int i = 0; i < 7; ++i) {
        const QTableWidgetItem* c = tabela->item(0, i);
        const QString texto = c ? c->text() : QString();
        dias << (texto.toUpper().contains(QLatin1String("DSR")) ? QStringLiteral("null") : texto);
    }
    return QLatin1Char('{') + dias.join(QLatin1Char(',')) + QLatin1Char('}');
}

void tabelaMonitor::on_tbJornada_itemChanged(QTableWidgetItem* item)
{
    if (!item || (item->row() == 0 && item->column() == 7))
        return;
    QTableWidget* t = item->tableWidget();
    const QString texto = item->text();
    QString normal;
    if (texto.isEmpty() || texto.toUpper() == QLatin1String("DSR")) {
        normal = QStringLiteral("DSR");
    } else {
        const QTime h = QTime::fromString(texto, texto.contains(QLatin1Char(':')) ? QStringLiteral("h:m")
                                                                                 : QStringLiteral("h"));
        normal = h.isValid() ? h.toString(QStringLiteral("hh:mm")) : QStringLiteral("00:00");
    }
    if (normal != texto)
        item->setText(normal);
    if (!t)
        return;
    int soma = 0;
    for (int i = 0; i < 7; ++i) {
        const QTableWidgetItem* c = t->item(0, i);
        const QTime h = c ? QTime::fromString(c->text(), QStringLiteral("h:m")) : QTime();
        if (h.isValid())
            soma += QTime(0, 0).secsTo(h);
    }
    if (QTableWidgetItem* total = t->item(0, 7))
        total->setText(QString::asprintf("%d:%.2d", soma / 3600, (soma % 3600) / 60));
}

void tabelaMonitor::ligarMarcacao(QPushButton* botao, const QList<QCheckBox*>& caixas, OperacaoMarcacao operacao)
{
    connect(botao, &QPushButton::clicked, botao, [caixas, operacao]() {
        for (QCheckBox* c : caixas)
            c->setChecked(operacao == MARCAR_TODOS ? true : operacao == DESMARCAR_TODOS ? false : !c->isChecked());
    });
}

QList<QPair<QString, int>> tabelaMonitor::comandosRelatorio(int m, int c, int sat)
{
    QList<QPair<QString, int>> l;
    auto add = [&l](const char* texto, int codigo) { l.append({tr(texto), codigo}); };
    auto em = [](int v, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), v) != lista.end(); };
    add(QT_TR_NOOP("Todos"), 0);
    if (m != 24) {
        add(QT_TR_NOOP("Inibção e Desinibição de Sensores"), 107);
        add(QT_TR_NOOP("Inibção e Desinibição de Atuadores"), 9);
    }
    add(QT_TR_NOOP("Notas e Descrições"), 114);
    if (em(m, {1, 8, 22, 13, 15, 18, 10}) || (m == 0 && c != 24) || (em(m, {6, 14, 12}) && c == 34)) {
        add(QT_TR_NOOP("Bloqueio"), 2);
        add(QT_TR_NOOP("Desbloqueio"), 3);
        add(QT_TR_NOOP("Fim de Operação"), 51);
        add(QT_TR_NOOP("Início de Operação"), 50);
        add(QT_TR_NOOP("Saídas do Modo seguro"), 215);
        add(QT_TR_NOOP("Entradas do Modo seguro"), 214);
        add(QT_TR_NOOP("Texto livre"), 11);
        if (m != 10) {
            add(QT_TR_NOOP("Tempo de envio de posições"), 12);
            if (m != 0)
                add(QT_TR_NOOP("Tempo de envio de posições ign desligada"), 154);
        }
        if (em(m, {1, 8, 13, 15, 22, 18})) {
            if (c != 107 && c != 108) {
                add(QT_TR_NOOP("Velocidade mínima"), 211);
                add(QT_TR_NOOP("Tempo de análise de velocidade mínima"), 212);
                if (m != 15 && m != 18) {
                    add(QT_TR_NOOP("Velocidade máxima"), 208);
                    add(QT_TR_NOOP("Tempo de análise de velocidade máxima"), 209);
                }
            }
        } else if (m != 10) {
            add(QT_TR_NOOP("Velocidade máxima"), 74);
            add(QT_TR_NOOP("Tempo parado"), 72);
        }
    }
    if (em(m, {0, 6, 12, 14})) {
        add(QT_TR_NOOP("Ativar análise de referência"), 76);
        add(QT_TR_NOOP("Desativar análise de referência"), 77);
    }
    if (m != 24)
        add(QT_TR_NOOP("Disparo de áudio YMR"), 213);
    add(QT_TR_NOOP("Ajuste de Horímetro"), 156);
    add(QT_TR_NOOP("Ajuste de Odômetro"), 157);
    if (em(m, {1, 8, 13, 22}))
        add(QT_TR_NOOP("Ajuste de Fuso Horário"), 159);
    if (m == 10)
        add(QT_TR_NOOP("Ajuste de Fuso Horário"), 359);
    if (sat != 0 && c != 130)
        add(QT_TR_NOOP("Intervalo de Posições Satelital"), 109);
    if (em(m, {1, 8, 22, 13, 15, 18})) {
        add(QT_TR_NOOP("Senha de Coação"), 225);
        if (!em(c, {116, 117, 107, 108})) {
            add(QT_TR_NOOP("Reset Alarme Limpando o Perfil de Segurança"), 223);
            add(QT_TR_NOOP("Reset Alarme Mantendo Perfil de Segurança"), 224);
        }
    } else if ((em(m, {6, 14}) && em(c, {177, 179})) || (em(m, {23, 25, 19}) && em(c, {180, 177, 179}))) {
        add(QT_TR_NOOP("Tempo de envio de posições"), 12);
    } else if (em(c, {41, 47}) && em(m, {3, 6, 14, 12})) {
        add(QT_TR_NOOP("Bloqueio"), 2);
        add(QT_TR_NOOP("Fim de Operação"), 51);
        add(QT_TR_NOOP("Início de Operação"), 50);
        add(QT_TR_NOOP("Tempo de envio de posições"), 12);
    } else if (c == 103 || c == 106 || c == 162) {
        add(QT_TR_NOOP("Fim de Operação"), 51);
        add(QT_TR_NOOP("Início de Operação"), 50);
    } else if (m == 20 || m == 26) {
        add(QT_TR_NOOP("Ajuste de Odômetro"), 157);
        add(QT_TR_NOOP("Fim de Operação"), 51);
        add(QT_TR_NOOP("Início de Operação"), 50);
    }
    std::stable_sort(l.begin(), l.end(), [](const QPair<QString, int>& a, const QPair<QString, int>& b) {
        return a.first < b.first;
    });
    return l;
}

void tabelaMonitor::criarPaineisJornada(QDialog* janela, QGridLayout* grade, uint32_t reloid, int* linha,
                                        PaineisJornada* p)
{
    const int r = *linha;
    const bool cliente = !(conf && conf->isLoginGerenciadora());
    p->presentes = true;
    if (reloid != 45 && cliente) {
        p->gerarAjustes = caixa(janela, QT_TR_NOOP("Gerar com ajustes"));
        grade->addWidget(p->gerarAjustes, r + 1, 3);
    }
    if (reloid != 50) {
        auto* info = new QGroupBox(tr("Informações Opcionais"), janela);
        auto* h = new QHBoxLayout(info);
        if (reloid == 47 || reloid == 48) {
            p->assinatura = caixa(janela, QT_TR_NOOP("Assinatura Obrigatória"), true);
            p->assinatura->setToolTip(tr("Ao manter essa opção marcada, será disponibilizado um campo de assinatura "
                                         "para os motoristas nos relatórios de jornada."));
            h->addWidget(p->assinatura);
        }
        p->razaoSocial = caixa(janela, QT_TR_NOOP("Razão Social"));
        p->cpfMotorista = caixa(janela, QT_TR_NOOP("CPF Motorista"));
        h->addWidget(p->razaoSocial);
        h->addWidget(p->cpfMotorista);
        h->addStretch();
        grade->addWidget(info, r + 2, 0, 1, 4);
    }
    *linha = r + 1;
    if (reloid == 43 || reloid == 45)
        return;

    auto* param = new QGroupBox(tr("Parametrização"), janela);
    auto* v = new QVBoxLayout(param);
    v->addWidget(new QLabel(tr("Tabela de Feriados"), param));
    p->feriados = new QComboBox(param);
    p->feriados->addItem(tr("Não considerar feriados"), 0);
    if (conf) {
        const QMap<int, QString> grupos = conf->getMapGruposFeriado();
        for (auto it = grupos.cbegin(); it != grupos.cend(); ++it)
            p->feriados->addItem(it.value(), it.key());
        ouvirExclusoes(conf, p->feriados, GRUPO_FERIADO);
    }
    v->addWidget(p->feriados);
    v->addWidget(new QLabel(tr("Jornada de Trabalho Semanal"), param));
    stRotinaAgendada padrao;
    const int32_t semana[7] = {31680, 31680, 31680, 31680, 31680, 0, -1};
    std::copy(semana, semana + 7, padrao.jornadaSemanal);
    p->semana = novaTabelaJornada(padrao.jornadaSemanal, param);
    p->semana->verticalHeader()->setVisible(reloid == 47);
    v->addWidget(p->semana);
    v->addStretch();
    grade->addWidget(param, r + 4, 0, 6, 4);
    *linha = r + 8;
    if (reloid != 48)
        return;

    auto* colunas = new QGroupBox(tr("Colunas opcionais do relatório"), janela);
    auto* cv = new QVBoxLayout(colunas);
    static const char* const NOMES[] = {
        QT_TR_NOOP("Espera Total"), QT_TR_NOOP("Hora Noturna"), QT_TR_NOOP("Horas trabalhadas na semana"),
        QT_TR_NOOP("Hora Noturna Reduzida"), QT_TR_NOOP("Horas Dirigidas Semanal"), QT_TR_NOOP("Troca de Turno"),
        QT_TR_NOOP("Descanso Semanal"), QT_TR_NOOP("Total Descanso"), QT_TR_NOOP("Descanso Dia Anterior"),
        QT_TR_NOOP("Feriados e DSR Noturno"), QT_TR_NOOP("Refeição Não Apontada"), QT_TR_NOOP("Extra Diurna"),
        QT_TR_NOOP("Extra Noturna")};
    auto* h1 = new QHBoxLayout;
    auto* h2 = new QHBoxLayout;
    for (int i = 0; i < 13; ++i) {
        p->colunas << caixa(colunas, NOMES[i]);
        (i < 6 ? h1 : h2)->addWidget(p->colunas.last());
    }
    h1->addStretch();
    h2->addStretch();
    auto* h3 = new QHBoxLayout;
    static const struct
    {
        const char* texto;
        OperacaoMarcacao op;
    } BOTOES[] = {{QT_TR_NOOP("Marcar Todos"), MARCAR_TODOS},
                  {QT_TR_NOOP("Desmarcar Todos"), DESMARCAR_TODOS},
                  {QT_TR_NOOP("Inverter Selecao"), INVERTER_SELECAO}};
    for (const auto& b : BOTOES) {
        auto* botao = new QPushButton(tr(b.texto), colunas);
        ligarMarcacao(botao, p->colunas, b.op);
        h3->addWidget(botao);
    }
    h3->addStretch();
    cv->addLayout(h1);
    cv->addLayout(h2);
    cv->addLayout(h3);
    grade->addWidget(colunas, 20, 0, 2, 4);
    *linha = r + 20;
}

void lerPaineisJornada(uint32_t reloid, bool gerenciadora, const PaineisJornada& p, QStringList* valores)
{
    auto e = [](const QCheckBox* c) { return c && c->isChecked() ? QStringLiteral("true") : QStringLiteral("false"); };
    if ((reloid == 47 || reloid == 48) && valores->size() > 3)
        valores->swapItemsAt(2, 3);
    if (reloid == 43) {
        if (!gerenciadora)
            *valores << e(p.gerarAjustes);
        *valores << e(p.razaoSocial) << e(p.cpfMotorista);
        return;
    }
    if (reloid == 45) {
        *valores << e(p.razaoSocial) << e(p.cpfMotorista);
        return;
    }
    if (gerenciadora)
        return;
    *valores << e(p.gerarAjustes) << (p.feriados ? p.feriados->currentData().toString() : QStringLiteral("0"))
             << (p.semana ? tabelaMonitor::textoTabelaJornada(p.semana) : QString());
    if (reloid == 47) {
        *valores << e(p.assinatura) << e(p.razaoSocial) << e(p.cpfMotorista);
    } else if (reloid == 48) {
        for (int i = 0; i < 6; ++i)
            *valores << e(p.colunas.value(i));
        *valores << QStringLiteral("false");
        for (int i = 6; i < 9; ++i)
            *valores << e(p.colunas.value(i));
        *valores << e(p.assinatura);
        for (int i = 9; i < 13; ++i)
            *valores << e(p.colunas.value(i));
        *valores << e(p.razaoSocial) << e(p.cpfMotorista);
    }
}
