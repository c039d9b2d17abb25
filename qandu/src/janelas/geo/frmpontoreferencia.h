#ifndef FRMPONTOREFERENCIA_H
#define FRMPONTOREFERENCIA_H

#include <QList>
#include <QString>
#include <cstdint>

#include "map/dialogoretangulo.h"

class QCheckBox;
class QVBoxLayout;
class cliConf;
class sFrameEventoItem;

// The reference-point dialog: name, description, embarkable flag, centre, size, corners and
// the action rows; on confirmation the rows are composed into acao.
class frmPontoReferencia : public sDialogoRetangulo
{
    Q_OBJECT

public:
    frmPontoReferencia(QWidget* parent, cliConf* conf);
    ~frmPontoReferencia() override;

    void limpar();
    void setEmbarcavel(bool embarcavel);
    bool isEmbarcavel() const;
    // The width shown is 8 % larger than the value given.
    void setLargura(uint32_t v);
    QList<sFrameEventoItem*> linhasAcao() const;

    QString acao;

public slots:
    void adicionarItemAcao(const QString& acao);
    void accept() override;

private slots:
    void removerItemAcao(QWidget* w);

protected:
    void escreverCanto(QLineEdit* campo, double valor) override;

private:
    cliConf* conf;
    QCheckBox* chkEmbarcavel = nullptr;
    QVBoxLayout* layoutAcoes = nullptr;
};

#endif
