#include "drivingtime/frmeditarrotinatd.h"

#include <QMessageBox>
#include <QTime>

#include "state/cliconf.h"
#include "state/gravacoespendentes.h"
#include "core/sdebug.h"
#include "ui_frmEditarRotinaTD.h"
#include "widgets/valorguardado.h"

namespace {

constexpr int COL_TOTAL = 7;
const QString FORMATO_DATA = QStringLiteral("dd/MM/yyyy");
const QString DSR = QStringLiteral("DSR");
// A driver group's delete accepted by the service.
const QString TIPO_GRUPO_MOTORISTA = QStringLiteral("grupoMotorista");

// A month later or earlier, on the same day where the month has it, else on its last day.
QDate mesesDepois(const QDate& d, int meses)
{
    return d.isValid() ? d.addMonths(meses) : QDate();
}

// Day dia of the date's month; 0 or an invalid date give an invalid date.
QDate noDia(const QDate& d, int dia)
{
    return d.isValid() ? QDate(d.year(), d.month(), dia) : QDate();
}

int diaEscolhido(const QComboBox* c)
{
    return c->currentIndex() < 0 ? -1 : c->currentData().toInt();
}

} // namespace

frmEditarRotinaTD::frmEditarRotinaTD(QWidget* parent, cliConf* conf, stRotinaAgendada* rotina,
                                     QList<stRotinaAgendada>* lista)
    : QDialog(parent), ui(new Ui::frmEditarRotinaTD), rotina(rotina), lista(lista), conf(conf)
{
    SDEBUG(1, " %s\n", "> Criando objeto");
    ui->setupUi(this);
    // A group the service deleted is neither offered nor left chosen: Salvar asks for one.
    connect(conf->gravacoes(), &gravacoesPendentes::excluido, this, [this](const QString& tipo, uint32_t id) {
        if (tipo != TIPO_GRUPO_MOTORISTA)
            return;
        QComboBox* c = ui->cbMotoGrupos;
        for (int i = c->count() - 1; i > 0; --i) {
            if (c->itemData(i).toInt() != int(id))
                continue;
            const bool escolhido = c->currentIndex() == i;
            c->removeItem(i);
            if (escolhido)
                c->setCurrentIndex(-1);
        }
    });
    if (QTableWidgetItem* total = ui->twJornadaDiaria->item(0, COL_TOTAL))
        total->setFlags(total->flags() & ~Qt::ItemIsEditable);
    carregarListas();
    const bool gerenciadora = conf->isLoginGerenciadora();
    if (gerenciadora) {
        ui->tabWidget->removeTab(1);
        ui->cbGerarAjustes->hide();
    }
    setWindowTitle(tr("Agendamento Mensal Tempo de Direção - %1")
                       .arg(rotina->id == 0 ? tr("Novo Agendamento") : rotina->nome));
    if (rotina->id > 0) {
        carregarRotina();
    } else {
        // A new routine starts from the journey its creator prepared.
        carregarJornada();
        habilitarPorMotorista();
        if (gerenciadora)
            ui->cbMotoGrupos->setCurrentIndex(-1);
    }
    ui->lb_cliente->setVisible(gerenciadora);
    ui->cb_cliente->setVisible(gerenciadora);
    connect(ui->cb_cliente, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &frmEditarRotinaTD::cb_cliente_alterado);
}

frmEditarRotinaTD::~frmEditarRotinaTD()
{
    SDEBUG(1, " %s\n", "> Destruindo objeto");
    delete ui;
}

void frmEditarRotinaTD::setDataAtual(const QDate& data)
{
    dataAtual = data;
    atualizarDatas();
}

void frmEditarRotinaTD::carregarListas()
{
    ui->cb_assinatura_obrigatoria->setChecked(true);
    ui->cb_assinatura_obrigatoria->setText(tr("Assinatura Obrigatória"));
    ui->cb_assinatura_obrigatoria->setToolTip(
        tr("Ao manter essa opção marcada, será disponibilizado um campo de assinatura para os motoristas nos "
           "relatórios de Jornada e para os relatórios Analítico e Analítico por Evento."));
    for (QLabel* l : {ui->lbDataProc, ui->lbDataIni, ui->lbDataFim})
        l->clear();
    for (QComboBox* c : {ui->cbDiaProc, ui->cbDiaIni, ui->cbDiaFim}) {
        c->addItem(QString(), 0);
        for (int dia = 1; dia <= 31; ++dia)
            c->addItem(QString::number(dia), dia);
    }
    ui->cbMotoGrupos->addItem(tr("Todos os Motoristas"), 0);
    QList<QStringList> grupos;
    if (conf->isLoginGerenciadora()) {
        for (const dadosCliente& c : conf->getClientes())
            ui->cb_cliente->addItem(c.getClinome(), c.getClioid());
        grupos = rotina->cliente != 0 ? conf->getGrupoMotoristaClioid(uint32_t(rotina->cliente))
                                      : conf->getGrupoMotorista();
        ui->cb_cliente->setCurrentIndex(-1);
        ui->cbMotoGrupos->setEnabled(false);
    } else {
        grupos = conf->getGrupoMotorista();
    }
    for (const QStringList& g : grupos) {
        bool numero = false;
        const int id = g.value(0).toInt(&numero);
        if (numero)   // the read's header row is no group
            ui->cbMotoGrupos->addItem(g.value(1), id);
    }
    ui->cbFeriados->addItem(tr("Não considerar feriados"), 0);
    const QMap<int, QString> feriados = conf->getMapGruposFeriado();
    for (auto it = feriados.constBegin(); it != feriados.constEnd(); ++it)
        ui->cbFeriados->addItem(it.value(), it.key());
}

QList<QPair<int, QCheckBox*>> frmEditarRotinaTD::caixasColunas() const
{
    return {{8, ui->cb_espera_total_ana},         {9, ui->cb_hr_noturna_ana},
            {10, ui->cb_hr_noturna_reduzida_ana}, {12, ui->cb_total_hr_extras_diurnas},
            {13, ui->cb_total_hr_extras_noturnas}, {17, ui->cb_total_descanso},
            {19, ui->cb_descanso_dia_anterior},   {23, ui->cb_hr_trab_semana_ana},
            {24, ui->cb_hr_dirigida_semana_ana},  {25, ui->cb_descanso_semanal_ana},
            {26, ui->cb_houve_troca_turno},       {27, ui->cb_feriados_e_dsr_noturnos},
            {28, ui->cb_refeicao_nao_apontada},   {29, ui->cb_razao_social},
            {30, ui->cb_cpf}};
}

uint8_t& frmEditarRotinaTD::colunaJornada(stRotinaAgendada& r, int posicao)
{
    if (posicao <= stRotinaAgendada::COLUNAS_ANALITICO)
        return r.colunasAnalitico[posicao - 1];
    if (posicao == 29)
        return r.razaoSocial;
    if (posicao == 30)
        return r.cpfMotorista;
    return r.colunasConsolidado[posicao - 31];
}

uint8_t frmEditarRotinaTD::colunaJornada(const stRotinaAgendada& r, int posicao)
{
    return colunaJornada(const_cast<stRotinaAgendada&>(r), posicao);
}

void frmEditarRotinaTD::carregarRotina()
{
    const stRotinaAgendada& r = *rotina;
    const auto selecionar = [](QComboBox* c, int valor) { c->setCurrentIndex(c->findData(valor)); };
    selecionar(ui->cbDiaProc, r.diaProcessamento);
    selecionar(ui->cbDiaIni, r.diaInicial);
    selecionar(ui->cbDiaFim, r.diaFinal);
    mostrarNomeGuardado(ui->leNome, r.nome);
    const QList<QPair<QCheckBox*, uint8_t>> relatorios{
        {ui->cbAnaCSV, r.analiticoCsv},       {ui->cbAnaPDF, r.analiticoPdf},
        {ui->cbConCSV, r.consolidadoCsv},     {ui->cbConPDF, r.consolidadoPdf},
        {ui->cbEventoCSV, r.eventoCsv},       {ui->cbEventoPDF, r.eventoPdf},
        {ui->cbEventoPorMotorista, r.eventoPorMotorista}, {ui->cbDetalhadoCSV, r.detalhadoCsv},
        {ui->cbDetalhadoPDF, r.detalhadoPdf}, {ui->cbGerarAjustes, r.gerarAjustes}};
    for (const auto& p : relatorios)
        p.first->setChecked(p.second != 0);
    habilitarPorMotorista();
    if (r.cliente != 0) {
        selecionar(ui->cb_cliente, r.cliente);
        ui->cbMotoGrupos->setEnabled(true);
    }
    selecionar(ui->cbMotoGrupos, r.grupoMotoristas);
    selecionar(ui->cbFeriados, r.tabelaFeriados);
    carregarJornada();
    ui->cb_csv_ana->setChecked(r.analiticoColCsv != 0);
    ui->cb_pdf_ana->setChecked(r.analiticoColPdf != 0);
    valorPreservado = int32_t(r.referencia);
    for (const auto& p : caixasColunas())
        p.second->setChecked(colunaJornada(r, p.first) != 0);
    ui->cb_assinatura_obrigatoria->setChecked(r.assinaturaObrigatoria != 0);
    ui->cb_pdf_cons->setChecked(r.consolidadoColPdf != 0);
    ui->cb_csv_cons->setChecked(r.consolidadoColCsv != 0);
    atualizarDatas();
}

void frmEditarRotinaTD::carregarJornada()
{
    for (int dia = 0; dia < 7; ++dia) {
        const int32_t s = rotina->jornadaSemanal[dia];
        const QString texto = s < 0 ? DSR : QTime(0, 0).addSecs(s).toString(QStringLiteral("hh:mm"));
        if (QTableWidgetItem* item = ui->twJornadaDiaria->item(0, dia))
            item->setText(texto);
        else
            ui->twJornadaDiaria->setItem(0, dia, new QTableWidgetItem(texto));
    }
}

void frmEditarRotinaTD::on_twJornadaDiaria_itemChanged(QTableWidgetItem* item)
{
    if (!item || item->column() == COL_TOTAL)
        return;
    const QString texto = item->text();
    QString novo;
    if (texto.isEmpty() || texto.toUpper() == DSR) {
        novo = DSR;
    } else {
        const QTime t = QTime::fromString(texto, texto.contains(QLatin1Char(':')) ? QStringLiteral("h:m")
                                                                                   : QStringLiteral("h"));
        novo = t.isValid() ? t.toString(QStringLiteral("hh:mm")) : QStringLiteral("00:00");
    }
    if (novo != texto) {
        item->setText(novo);   // comes back here once, already normal
        return;
    }
    int segundos = 0;
    for (int dia = 0; dia < 7; ++dia) {
        const QTableWidgetItem* celula = ui->twJornadaDiaria->item(0, dia);
        const QTime t = celula ? QTime::fromString(celula->text(), QStringLiteral("h:m")) : QTime();
        if (t.isValid())
            segundos += QTime(0, 0).secsTo(t);
    }
    const QString total = QString::asprintf("%d:%.2d", segundos / 3600, (segundos % 3600) / 60);
    if (QTableWidgetItem* celula = ui->twJornadaDiaria->item(0, COL_TOTAL))
        celula->setText(total);
}

frmEditarRotinaTD::Datas frmEditarRotinaTD::calcularDatas(const QDate& hoje, int p, int i, int f)
{
    Datas d;
    QDate referencia = hoje;
    if (hoje.day() >= p)
        referencia = mesesDepois(referencia, 1);
    if (referencia.isValid() && p > referencia.daysInMonth()) {
        d.processamento = noDia(mesesDepois(referencia, 1), 1);
        referencia = noDia(referencia, referencia.daysInMonth());
    } else {
        referencia = noDia(referencia, p);
        d.processamento = referencia;
    }
    if (f < 0)
        return d;
    QDate fim = referencia;
    if (f >= p)
        fim = mesesDepois(fim, -1);
    d.fim = fim.isValid() ? noDia(fim, std::min(f, fim.daysInMonth())) : QDate();
    if (i < 0)
        return d;
    if (i == f) {
        d.inicio = d.fim;
        return d;
    }
    QDate inicio = d.fim;
    if (i > f)
        inicio = mesesDepois(inicio, -1);
    if (inicio.isValid() && i > inicio.daysInMonth()) {
        i = 1;
        inicio = mesesDepois(inicio, 1);
    }
    inicio = noDia(inicio, i);
    if (inicio.isValid() && d.fim.isValid() && inicio > d.fim)
        inicio = d.fim;
    d.inicio = inicio;
    return d;
}

void frmEditarRotinaTD::atualizarDatas()
{
    const int p = diaEscolhido(ui->cbDiaProc);
    if (p < 0) {
        for (QLabel* l : {ui->lbDataProc, ui->lbDataIni, ui->lbDataFim})
            l->clear();
        return;
    }
    const int f = diaEscolhido(ui->cbDiaFim);
    const int i = f < 0 ? -1 : diaEscolhido(ui->cbDiaIni);
    const Datas d = calcularDatas(dataAtual.isValid() ? dataAtual : QDate::currentDate(), p, i, f);
    ui->lbDataProc->setText(d.processamento.toString(FORMATO_DATA));
    ui->lbDataFim->setText(d.fim.toString(FORMATO_DATA));
    ui->lbDataIni->setText(d.inicio.toString(FORMATO_DATA));
}

void frmEditarRotinaTD::on_cbDiaProc_currentIndexChanged(QString arg1)
{
    if (!arg1.isEmpty())
        atualizarDatas();
}

void frmEditarRotinaTD::on_cbDiaIni_currentIndexChanged(QString arg1)
{
    if (!arg1.isEmpty())
        atualizarDatas();
}

void frmEditarRotinaTD::on_cbDiaFim_currentIndexChanged(QString arg1)
{
    if (!arg1.isEmpty())
        atualizarDatas();
}

void frmEditarRotinaTD::habilitarPorMotorista()
{
    if (!ui->cbEventoCSV->isChecked() && !ui->cbEventoPDF->isChecked()) {
        ui->cbEventoPorMotorista->setChecked(false);
        ui->cbEventoPorMotorista->setEnabled(false);
    } else {
        ui->cbEventoPorMotorista->setEnabled(true);
    }
}

void frmEditarRotinaTD::on_cbEventoPDF_stateChanged(int)
{
    habilitarPorMotorista();
}

void frmEditarRotinaTD::on_cbEventoCSV_stateChanged(int)
{
    habilitarPorMotorista();
}

void frmEditarRotinaTD::on_cbEventoPorMotorista_stateChanged(int)
{
    habilitarPorMotorista();
}

QList<QCheckBox*> frmEditarRotinaTD::caixasMarcaveis() const
{
    return {ui->cb_csv_ana,
            ui->cb_pdf_ana,
            ui->cb_espera_total_ana,
            ui->cb_hr_noturna_ana,
            ui->cb_hr_noturna_reduzida_ana,
            ui->cb_hr_trab_semana_ana,
            ui->cb_hr_dirigida_semana_ana,
            ui->cb_descanso_semanal_ana,
            ui->cb_houve_troca_turno,
            ui->cb_total_descanso,
            ui->cb_descanso_dia_anterior,
            ui->cb_total_hr_extras_diurnas,
            ui->cb_total_hr_extras_noturnas,
            ui->cb_feriados_e_dsr_noturnos,
            ui->cb_refeicao_nao_apontada};
}

void frmEditarRotinaTD::marcarTodos()
{
    for (QCheckBox* c : caixasMarcaveis())
        c->setChecked(true);
}

void frmEditarRotinaTD::desmarcarTodos()
{
    for (QCheckBox* c : caixasMarcaveis())
        c->setChecked(false);
}

void frmEditarRotinaTD::on_rb_marcar_todos_clicked()
{
    marcarTodos();
}

void frmEditarRotinaTD::on_rb_desmarcar_todos_clicked()
{
    desmarcarTodos();
}

void frmEditarRotinaTD::cb_cliente_alterado(int index)
{
    const int cliente = index < 0 ? 0 : ui->cb_cliente->itemData(index).toInt();
    if (cliente <= 0) {
        QMessageBox::critical(this, tr("Cliente"), tr("Selecione um cliente válido."), QMessageBox::Ok);
        ui->cb_cliente->setFocus();
        return;
    }
    ui->cbMotoGrupos->clear();
    ui->cbMotoGrupos->addItem(tr("Todos os Motoristas"), 0);
    for (const QStringList& g : conf->getGrupoMotoristaClioid(uint32_t(cliente)))
        ui->cbMotoGrupos->addItem(g.value(1), g.value(0).toInt());
    ui->cbMotoGrupos->setEnabled(true);
}

void frmEditarRotinaTD::on_btnCancell_clicked()
{
    reject();
}
