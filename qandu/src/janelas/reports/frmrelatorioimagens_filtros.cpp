// Image report: camera and image filters, and the save or request of the selected image.
#include "reports/frmrelatorioimagens.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

#include "core/sdebug.h"
#include "reports/frmrelatorio.h"
#include "widgets/sinformacoesimagens.h"

void frmRelatorioImagens::desabilitarFiltros()
{
    for (QWidget* w : std::initializer_list<QWidget*>{chkCam1, chkCam2, chkCam3, chkCam4, chkCam5, chkComImagem,
                                                      chkSemImagem, btnFiltrar, btnLimparFiltro})
        w->setEnabled(false);
}

void frmRelatorioImagens::habilitarFiltros()
{
    for (QWidget* w : std::initializer_list<QWidget*>{chkCam1, chkCam2, chkCam3, chkCam4, chkCam5, chkComImagem,
                                                      chkSemImagem, btnFiltrar, btnLimparFiltro})
        w->setEnabled(true);
}

void frmRelatorioImagens::cameraClicada(int indice, bool checked)
{
    const QList<QCheckBox*> cameras{chkCam1, chkCam2, chkCam3, chkCam4};
    bool todas = checked;
    for (int i = 0; i < cameras.size() && todas; ++i)
        todas = i == indice || cameras.at(i)->isChecked();
    if (todas) {
        for (QCheckBox* c : cameras)
            c->setChecked(false);
        chkCam5->setChecked(true);
    } else if (chkCam5->isChecked()) {
        chkCam5->setChecked(false);
    }
}

void frmRelatorioImagens::on_chkCam1_clicked(bool checked)
{
    cameraClicada(0, checked);
}

void frmRelatorioImagens::on_chkCam2_clicked(bool checked)
{
    cameraClicada(1, checked);
}

void frmRelatorioImagens::on_chkCam3_clicked(bool checked)
{
    cameraClicada(2, checked);
}

void frmRelatorioImagens::on_chkCam4_clicked(bool checked)
{
    cameraClicada(3, checked);
}

void frmRelatorioImagens::on_chkCam5_clicked(bool checked)
{
    if (!checked)
        return;
    for (QCheckBox* c : {chkCam1, chkCam2, chkCam3, chkCam4})
        c->setChecked(false);
}

void frmRelatorioImagens::caixaImagemClicada(QCheckBox* clicada, QCheckBox* outra, bool checked)
{
    if (checked)
        outra->setChecked(false);
    for (QCheckBox* c : {chkCam1, chkCam2, chkCam3, chkCam4, chkCam5})
        c->setEnabled(!clicada->isChecked());
}

void frmRelatorioImagens::on_chkComImagem_clicked(bool checked)
{
    caixaImagemClicada(chkComImagem, chkSemImagem, checked);
}

void frmRelatorioImagens::on_chkSemImagem_clicked(bool checked)
{
    caixaImagemClicada(chkSemImagem, chkComImagem, checked);
}

void frmRelatorioImagens::filtrarComImagem()
{
    listaFiltro.clear();
    for (SInformacoesImagens* r : qAsConst(listaAtual))
        if (r->getImagemOk() == 1)
            listaFiltro.append(r);
}

void frmRelatorioImagens::filtrarSemImagem()
{
    listaFiltro.clear();
    for (SInformacoesImagens* r : qAsConst(listaAtual))
        if (r->getImagemOk() == 0)
            listaFiltro.append(r);
}

void frmRelatorioImagens::filtrarCameras(int mascara)
{
    listaFiltro.clear();
    for (SInformacoesImagens* r : qAsConst(listaAtual)) {
        const int k = r->getCameras();
        if (k >= 1 && k <= 5 && (mascara & (1 << (k - 1))))
            listaFiltro.append(r);
    }
}

void frmRelatorioImagens::preencherTabela()
{
    tblwArquivos->setRowCount(0);
    for (const SInformacoesImagens* r : qAsConst(listaFiltro))
        adicionarLinha(r);
}

void frmRelatorioImagens::restaurarLista()
{
    listaAtual = listaCompleta;
    listaFiltro = listaAtual;
    preencherTabela();
    if (!listaFiltro.isEmpty()) {
        tblwArquivos->setCurrentCell(0, 0);
        filtrado = 0;
        btnSalvarRecuperar->setEnabled(true);
        emit signalCellClicked(0, 0);
    }
}

void frmRelatorioImagens::on_btnFiltrar_clicked()
{
    SDEBUG(1, " %s\n", " > on_btnFiltrar_clicked()");
    restaurarLista();
    if (chkComImagem->isChecked()) {
        filtrarComImagem();
    } else if (chkSemImagem->isChecked()) {
        filtrarSemImagem();
    } else {
        int mascara = 0;
        if (chkCam5->isChecked()) {
            mascara = 16;
        } else {
            const QList<QCheckBox*> cameras{chkCam1, chkCam2, chkCam3, chkCam4};
            for (int i = 0; i < cameras.size(); ++i)
                if (cameras.at(i)->isChecked())
                    mascara |= 1 << i;
        }
        filtrarCameras(mascara);
    }
    preencherTabela();
    listaAtual = listaFiltro;
    filtrado = 1;
    if (listaFiltro.isEmpty()) {
        lblImagem->clear();
        btnSalvarRecuperar->setIcon(QIcon(QStringLiteral(":/main/imagens/salvar.png")));
        btnSalvarRecuperar->setText(tr("&Salvar"));
        btnAnterior->setEnabled(false);
        btnPosterior->setEnabled(false);
        btnSalvarRecuperar->setEnabled(false);
        tedtInformacao->clear();
        return;
    }
    tblwArquivos->setCurrentCell(0, 0);
    emit signalCellClicked(0, 0);
}

void frmRelatorioImagens::on_btnLimparFiltro_clicked()
{
    SDEBUG(1, " %s\n", " > on_btnLimparFiltro_clicked()");
    if (filtrado != 1)
        return;
    restaurarLista();
    for (QCheckBox* c : {chkComImagem, chkSemImagem, chkCam1, chkCam2, chkCam3, chkCam4, chkCam5})
        c->setChecked(false);
    for (QCheckBox* c : {chkCam1, chkCam2, chkCam3, chkCam4, chkCam5})
        c->setEnabled(true);
}

void frmRelatorioImagens::on_btnSalvarRecuperar_clicked()
{
    const int linha = tblwArquivos->currentRow();
    if (linha < 0 || linha >= listaAtual.size())
        return;
    const SInformacoesImagens* registro = listaAtual.at(linha);
    if (registro->getCarregada() == 1) {
        salvarImagem(registro);
        return;
    }
    // The service holds it: it is fetched from there (again, when an answer was lost), never
    // asked of the vehicle; Salvar writes it once it shows.
    if (registro->getImagemOk() == 1) {
        pedirImagem(registro->getIdImagem());
        return;
    }
    // Taken before the question: a new search or a close frees the records while it is open.
    // The list shown is always of the window's vehicle; the question names it and the image.
    const uint32_t imagem = registro->getIdImagem();
    const uint32_t veiculoImagem = veioid;
    const QString pergunta = tr("Tem certeza que deseja requisitar esta imagem?") + QLatin1Char('\n')
                             + tr("Placa:") + QLatin1Char(' ') + veiculo.getVeiplaca() + QLatin1Char('\n')
                             + tr("Imagem:") + QLatin1Char(' ') + registro->getData();
    if (!confirmar(tr("Busca de Imagens"), pergunta))
        return;
    emit requisitarImagem(this, veiculoImagem, imagem, 1, 1, 1, 5, 1);
}

void frmRelatorioImagens::salvarImagem(const SInformacoesImagens* registro)
{
    const QString placa = veiculo.getVeiplaca();
    const QString momento = QDateTime::fromString(registro->getData(), QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                .toString(QStringLiteral("yyyyMMdd hhmmss"));
    const QString proposta = QDir(QDir::homePath())
                                 .filePath((placa.isEmpty() ? QString() : frmRelatorio::nomeArquivoSeguro(placa))
                                           + QLatin1Char('-') + momento + QStringLiteral(".png"));
    // The record's own picture, whatever the label shows, taken before the dialog: a new
    // search frees the records while it is open. Without one there is nothing to write.
    const QPixmap imagem = registro->getImagem();
    QPointer<frmRelatorioImagens> vivo(this);
    const QString nome = QFileDialog::getSaveFileName(this, tr("Salvar Imagem"), proposta, tr("Imagem PNG (*.png)"),
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    if (!vivo || nome.isEmpty())
        return;
    if (imagem.isNull() || !imagem.save(nome, "PNG"))
        QMessageBox::warning(this, windowTitle(), tr("Não pode salvar em ") + nome + QStringLiteral("."));
}
