#ifndef FRMAREAYMR_H
#define FRMAREAYMR_H

#include "map/dialogoretangulo.h"

class cliConf;

// The Ymr area dialog: name, description, centre, size and the corners, shown as the
// corner fields' placeholder texts.
class frmAreaYmr : public sDialogoRetangulo
{
    Q_OBJECT

public:
    frmAreaYmr(QWidget* parent, cliConf* conf);
    ~frmAreaYmr() override;

    void limpar();
    void setLargura(int metros);
    // Least area, in square metres, that confirmation requires of height times width.
    void setAreaDesenhada(double metrosQuadrados) { areaDesenhada = metrosQuadrados; }

public slots:
    void accept() override;

protected:
    void escreverCanto(QLineEdit* campo, double valor) override;
    double lerCanto(const QLineEdit* campo) const override;
    void centroCantos(double* latitude, double* longitude) const override;

private:
    cliConf* conf;
    double areaDesenhada = 0.0;
};

#endif
