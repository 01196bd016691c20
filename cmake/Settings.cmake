# Deployment settings of the version and interface texts. Neutral defaults; a deployment sets its
# own at configure time (-DDUOYONG_VENDOR_NAME=...). Values are UTF-8 here and GBK in the module.
set(DUOYONG_VENDOR_NAME "duoyong maintainers" CACHE STRING "Vendor name of the version text")
set(DUOYONG_VENDOR_POSTCODE "000000" CACHE STRING "Vendor postal code")
set(DUOYONG_VENDOR_ADDRESS "-" CACHE STRING "Vendor postal address")
set(DUOYONG_VENDOR_PHONE "-" CACHE STRING "Vendor telephone number")
set(DUOYONG_VENDOR_FAX "-" CACHE STRING "Vendor fax number")
set(DUOYONG_VENDOR_EMAIL "-" CACHE STRING "Vendor e-mail address")
set(DUOYONG_VENDOR_HOMEPAGE "-" CACHE STRING "Vendor home page")
set(DUOYONG_MAINTAINER "maintainer" CACHE STRING "Maintainer named in the interface text")
set(DUOYONG_COPYRIGHT "Copyright (C) ${DUOYONG_VENDOR_NAME}" CACHE STRING
    "Copyright line of the version resource of duoyong.dll")
