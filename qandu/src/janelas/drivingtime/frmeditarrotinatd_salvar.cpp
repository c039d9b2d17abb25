// Saving a routine: the checks of the form, the record filled from it and the scan of
// the creator's list for a duplicate.
#include "drivingtime/frmeditarrotinatd.h"

#include <QMessageBox>
#include <QRegularExpression>
#include <QTime>

#include "state/cliconf.h"
#include "ui_frmEditarRotinaTD.h"

namespace {

// Journey column positions that the operator's boxes set.
const int COLUNAS_OPCIONAIS[] = {8, 9, 10, 12, 13, 14, 17, 19, 23, 24, 25, 26, 27, 28, 29, 30};
// Positions compared before two routines count as the same journey report.
const int COLUNAS_COMPARADAS[] = {8, 9, 10, 12, 13, 14, 17, 19, 23, 24, 25, 27, 28};

bool semEscolha(const QComboBox* c)
{
    return c->currentIndex() <= 0;
}

} // namespace

bool frmEditarRotinaTD::verificar()
{
    const auto recusar = [this](const QString& titulo, const QString& texto) {
        QMessageBox::critical(this, titulo, texto, QMessageBox::Ok);
        return false;
    };
    const QString nome = ui->leNome->text();
    if (nome.isEmpty())
        return recusar(tr("Nome Agendamento"), tr("O Nome do Agendamento deve ser preenchido."));
    // The characters are the typed name's rule: a stored name left alone goes back as stored.
    if (nome != rotina->nome && !QRegularExpression(QStringLiteral("^[ a-zA-Z0-9_]*$")).match(nome).hasMatch())
        return recusar(tr("Nome Agendamento"),
                       tr("O Nome do Agendamento deve conter apenas letras, números, espaço ou _."));
    if (conf->isLoginGerenciadora() && ui->cb_cliente->currentIndex() < 0)
        return recusar(tr("Cliente"), tr("Selecione um Cliente."));
    if (ui->cbMotoGrupos->currentIndex() < 0)
        return recusar(tr("Grupo de Motoristas (telemetria)"), tr("Selecione um grupo de Motoristas."));
    bool algum = false;
    for (const QCheckBox* c : {ui->cbAnaCSV, ui->cbAnaPDF, ui->cbConCSV, ui->cbConPDF, ui->cbEventoCSV, ui->cbEventoPDF,
                               ui->cbDetalhadoCSV, ui->cbDetalhadoPDF, ui->cb_csv_ana, ui->cb_pdf_ana, ui->cb_csv_cons,
                               ui->cb_pdf_cons})
        algum = algum || c->isChecked();
    if (!algum)
        return recusar(tr("Relatório"), tr("Selecione ao menos um tipo de Relatório."));
    if (semEscolha(ui->cbDiaIni))
        return recusar(tr("Dia Inicial do Período"), tr("Selecione o Dia Inicial do Perí\u00ad"
                                                        "odo."));
    if (semEscolha(ui->cbDiaFim))
        return recusar(tr("Dia Final do Perí\u00ad"
                          "odo"),
                       tr("Selecione o Dia Final do Perí\u00ad"
                          "odo."));
    if (semEscolha(ui->cbDiaProc))
        return recusar(tr("Processamento do Relatório"), tr("Selecione o Dia do Processamento do Relatório."));
    int dsr = 0;
    for (int dia = 0; dia < 7; ++dia) {
        const QTableWidgetItem* celula = ui->twJornadaDiaria->item(0, dia);
        if (celula && celula->text().toUpper().contains(QStringLiteral("DSR")))
            ++dsr;
    }
    if (dsr > 1)
        return recusar(tr("Jornada de Trabalho Semanal"),
                       tr("A Jornada de Trabalho Semanal deve conter apenas um dia marcado como DSR."));
    return true;
}

void frmEditarRotinaTD::preencher()
{
    stRotinaAgendada& r = *rotina;
    r.diaProcessamento = ui->cbDiaProc->currentData().toInt();
    r.diaInicial = ui->cbDiaIni->currentData().toInt();
    r.diaFinal = ui->cbDiaFim->currentData().toInt();
    r.nome = ui->leNome->text();
    r.analiticoCsv = ui->cbAnaCSV->isChecked();
    r.analiticoPdf = ui->cbAnaPDF->isChecked();
    r.consolidadoCsv = ui->cbConCSV->isChecked();
    r.consolidadoPdf = ui->cbConPDF->isChecked();
    r.eventoCsv = ui->cbEventoCSV->isChecked();
    r.eventoPdf = ui->cbEventoPDF->isChecked();
    r.eventoPorMotorista = ui->cbEventoPorMotorista->isChecked();
    r.detalhadoCsv = ui->cbDetalhadoCSV->isChecked();
    r.detalhadoPdf = ui->cbDetalhadoPDF->isChecked();
    r.grupoMotoristas = ui->cbMotoGrupos->currentData().toInt();
    // A holiday table the list does not hold shows no entry and stays as stored.
    if (ui->cbFeriados->currentIndex() >= 0)
        r.tabelaFeriados = ui->cbFeriados->currentData().toInt();
    for (int dia = 0; dia < 7; ++dia) {
        const QTableWidgetItem* celula = ui->twJornadaDiaria->item(0, dia);
        const QString texto = celula ? celula->text() : QString();
        const QTime t = QTime::fromString(texto, QStringLiteral("h:m"));
        r.jornadaSemanal[dia] = texto.toUpper().contains(QStringLiteral("DSR")) ? -1
                                : t.isValid()                                   ? QTime(0, 0).secsTo(t)
                                                                                : 0;
    }
    r.gerarAjustes = ui->cbGerarAjustes->isChecked();
    r.assinaturaObrigatoria = ui->cb_assinatura_obrigatoria->isChecked();
    r.cliente = ui->cb_cliente->currentIndex() < 0 ? 0 : ui->cb_cliente->currentData().toInt();

    if (ui->cb_csv_ana->isChecked() || ui->cb_pdf_ana->isChecked()) {
        r.analiticoColCsv = ui->cb_csv_ana->isChecked();
        r.analiticoColPdf = ui->cb_pdf_ana->isChecked();
        r.referencia = uint32_t(valorPreservado);
        for (int p = 1; p <= 45; ++p)
            colunaJornada(r, p) = 1;
        colunaJornada(r, 14) = 0;
        for (const auto& c : caixasColunas())
            colunaJornada(r, c.first) = c.second->isChecked();
        colunaJornada(r, 35) = colunaJornada(r, 8);
        colunaJornada(r, 37) = colunaJornada(r, 10);
    } else {
        limparJornadaAnalitica();
    }
    r.consolidadoColCsv = ui->cb_csv_cons->isChecked();
    r.consolidadoColPdf = ui->cb_pdf_cons->isChecked();
    for (int i = 0; i < stRotinaAgendada::COLUNAS_FIXAS; ++i)
        if (i != 20 && i != 21)
            r.colunasFixas[i] = 1;
}

void frmEditarRotinaTD::limparJornadaAnalitica()
{
    stRotinaAgendada& r = *rotina;
    r.analiticoColCsv = 0;
    r.analiticoColPdf = 0;
    r.referencia = uint32_t(valorPreservado);
    for (int p : COLUNAS_OPCIONAIS)
        colunaJornada(r, p) = 0;
}

QString frmEditarRotinaTD::relatorioRepetido(const stRotinaAgendada& a, const stRotinaAgendada& b)
{
    const bool porMotorista = a.eventoPorMotorista == b.eventoPorMotorista;
    const QList<QPair<bool, const char*>> relatorios{
        {a.analiticoCsv && b.analiticoCsv, QT_TR_NOOP("Analítico CSV")},
        {a.analiticoPdf && b.analiticoPdf, QT_TR_NOOP("Analítico PDF")},
        {a.consolidadoCsv && b.consolidadoCsv, QT_TR_NOOP("Consolidado CSV")},
        {a.consolidadoPdf && b.consolidadoPdf, QT_TR_NOOP("Consolidado PDF")},
        {a.eventoCsv && b.eventoCsv && porMotorista, QT_TR_NOOP("Relatório por evento CSV")},
        {a.eventoPdf && b.eventoPdf && porMotorista, QT_TR_NOOP("Relatório por evento PDF")},
        {a.detalhadoCsv && b.detalhadoCsv, QT_TR_NOOP("Detalhado CSV")},
        {a.detalhadoPdf && b.detalhadoPdf, QT_TR_NOOP("Detalhado PDF")}};
    for (const auto& r : relatorios)
        if (r.first)
            return tr(r.second);
    for (int p : COLUNAS_COMPARADAS)
        if (colunaJornada(a, p) != colunaJornada(b, p))
            return QString();
    const QList<QPair<bool, const char*>> jornada{
        {a.analiticoColCsv && b.analiticoColCsv, QT_TR_NOOP("Analítico de jornada CSV")},
        {a.analiticoColPdf && b.analiticoColPdf, QT_TR_NOOP("Analítico de jornada PDF")},
        {a.consolidadoColCsv && b.consolidadoColCsv, QT_TR_NOOP("Consolidado de jornada CSV")},
        {a.consolidadoColPdf && b.consolidadoColPdf, QT_TR_NOOP("Consolidado de jornada PDF")}};
    for (const auto& r : jornada)
        if (r.first)
            return tr(r.second);
    return QString();
}

bool frmEditarRotinaTD::duplicado()
{
    const stRotinaAgendada& nova = *rotina;
    for (const stRotinaAgendada& outra : *lista) {
        if (outra.id == nova.id)
            continue;
        if (outra.nome.compare(nova.nome, Qt::CaseInsensitive) == 0) {
            QMessageBox::critical(this, tr("Nome do Agendamento duplicado"), tr("O Nome do Agendamento já existe!"),
                                  QMessageBox::Ok);
            return true;
        }
        if (outra.diaInicial != nova.diaInicial || outra.diaFinal != nova.diaFinal
            || outra.tabelaFeriados != nova.tabelaFeriados || outra.grupoMotoristas != nova.grupoMotoristas
            || (outra.gerarAjustes != 0) != (nova.gerarAjustes != 0) || outra.cliente != nova.cliente)
            continue;
        const QString relatorio = relatorioRepetido(nova, outra);
        if (relatorio.isEmpty())
            continue;
        QMessageBox::critical(
            this, tr("Relatório duplicado"),
            tr("Os parametros cadastrados para o agendamento %1 são iguais ao existente no agendamento "
               "%2 para o relatório %3.\nFavor alterar os parametros do agendamento %4 para evitar "
               "duplicidade de informações, se não houver necessidade de alteração, aguardar a "
               "geração dos dados no agendamento %5.")
                .arg(nova.nome, outra.nome, relatorio, nova.nome, outra.nome),
            QMessageBox::Ok);
        return true;
    }
    return false;
}

void frmEditarRotinaTD::on_btnSave_clicked()
{
    if (!verificar())
        return;
    preencher();
    if (lista && duplicado())
        return;
    accept();
}
